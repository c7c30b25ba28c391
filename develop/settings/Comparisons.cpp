/*
 * Implements the tolerant comparisons that the settings records share. Single values use a
 * relative tolerance and points an absolute one, while strings must match exactly. The list forms
 * apply these pair by pair and reject lists of different lengths.
 */
#include "develop/settings/Comparisons.h"

#include <algorithm>

namespace {

constexpr double kRelativeTolerance = 1e-5;

// Next to zero every difference is relatively large, so the smallest ones are let through.
constexpr double kNegligibleDifference = 1e-37;

template <class PointType>
bool PointsEqual(const PointType& a, const PointType& b)
{
    return WithinTolerance(a.x, b.x, kPointTolerance) && WithinTolerance(a.y, b.y, kPointTolerance);
}

} // namespace

bool DoublesNearlyEqual(double a, double b)
{
    // Equal values, two zeros included, pass before the division, where 0 / 0 would give a NaN.
    // 100000 and 100001 are equal, as 1 / 100001 is just under 1e-5, but 100000 and 100002 are
    // not.
    return WithinTolerance(a, b, kNegligibleDifference) ||
           std::abs(a - b) / std::max(std::abs(a), std::abs(b)) <= kRelativeTolerance;
}

bool ListsNearlyEqual(std::span<const double> a, std::span<const double> b)
{
    return std::ranges::equal(a, b, DoublesNearlyEqual);
}

bool ListsNearlyEqual(std::span<const float> a, std::span<const float> b)
{
    // Each float is widened to double before it is compared.
    return std::ranges::equal(a, b, DoublesNearlyEqual);
}

bool PointListsEqual(std::span<const DoublePoint> a, std::span<const DoublePoint> b)
{
    return std::ranges::equal(a, b, PointsEqual<DoublePoint>);
}

bool CurvePointListsEqual(std::span<const CurvePointF> a, std::span<const CurvePointF> b)
{
    return std::ranges::equal(a, b, PointsEqual<CurvePointF>);
}

bool StringListsEqual(std::span<const std::u16string> a, std::span<const std::u16string> b)
{
    return std::ranges::equal(a, b);
}
