/*
 * Tells whether two selective adjustments are equal and whether one changes anything at all. Both
 * questions rest on the neutral state that a new element has: zero values, and curves of just the
 * two identity points.
 */
#include "develop/settings/SelectiveAdjustment.h"

#include <algorithm>

namespace {

// Absolute, unlike the tolerance for the doubles of the other settings.
constexpr double kAdjustmentTolerance = 1e-5;

constexpr CurvePointF kIdentityPoints[] = {{0.0F, 0.0F}, {1.0F, 1.0F}};

bool IsIdentity(const SelectiveCurveSet::Curve& curve)
{
    return CurvePointListsEqual(curve, kIdentityPoints);
}

template <class Array>
bool IsAllZero(const Array& values)
{
    // Array{} is value-initialised, so one test serves the integers, the nested bands and the
    // temporary array of values.
    return values == Array{};
}

} // namespace

SelectiveCurveSet::SelectiveCurveSet()
{
    curves.fill(Curve(std::begin(kIdentityPoints), std::end(kIdentityPoints)));
}

bool SelectiveCurveSet::HasChanges() const
{
    return !std::ranges::all_of(curves, IsIdentity);
}

bool SelectiveAdjustment::IsEqual(const SelectiveAdjustment& other) const
{
    using P = SelectiveAdjustment;
    return WithinTolerance(adjustmentA, other.adjustmentA, kAdjustmentTolerance) &&
           WithinTolerance(adjustmentB, other.adjustmentB, kAdjustmentTolerance) &&
           std::ranges::equal(curveSet.curves, other.curveSet.curves, CurvePointListsEqual) &&
           FieldsMatch(*this, other, &P::adjustmentInts, &P::bands, &P::value1, &P::localAmount, &P::value3,
                       &P::value4, &P::value5, &P::value6, &P::value10, &P::setting, &P::value9);
}

bool SelectiveAdjustment::CarriesAdjustment() const
{
    // Tests against exact zero, while IsEqual allows a tolerance: an adjustmentA of 0.000001
    // carries an adjustment, yet compares equal to 0.
    return adjustmentA != 0.0 || adjustmentB != 0.0 || !IsAllZero(adjustmentInts) || !IsAllZero(bands) ||
           curveSet.HasChanges() ||
           !IsAllZero(std::array{value1, localAmount, value3, value4, value5, value6}) || value10 != 0.0F;
}
