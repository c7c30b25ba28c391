#pragma once

#include <cmath>
#include <span>
#include <string>
#include <type_traits>

/// Equal to within one part in 100,000 of the larger. Symmetric; a NaN equals nothing.
[[nodiscard]] bool DoublesNearlyEqual(double a, double b);

/// Of one length, with every pair of elements equal by DoublesNearlyEqual.
[[nodiscard]] bool ListsNearlyEqual(std::span<const double> a, std::span<const double> b);
[[nodiscard]] bool ListsNearlyEqual(std::span<const float> a, std::span<const float> b);

/// Less than `tolerance` apart. The difference is formed in the precision of the operands.
template <class Real>
[[nodiscard]] bool WithinTolerance(Real a, Real b, double tolerance)
{
    return a == b || std::abs(a - b) < tolerance;
}

/// Coordinates that are less than this apart are the same.
inline constexpr double kPointTolerance = 0.001;

struct CurvePointF {
    float x = 0.0F;
    float y = 0.0F;
};

struct DoublePoint {
    double x = 0.0;
    double y = 0.0;
};

/// Of one length, with every pair of points within kPointTolerance in both coordinates.
[[nodiscard]] bool PointListsEqual(std::span<const DoublePoint> a, std::span<const DoublePoint> b);
[[nodiscard]] bool CurvePointListsEqual(std::span<const CurvePointF> a, std::span<const CurvePointF> b);

/// Of one length, with the same code units in every pair of strings.
[[nodiscard]] bool StringListsEqual(std::span<const std::u16string> a, std::span<const std::u16string> b);

/// Whether two records agree in the listed fields: a `double` by DoublesNearlyEqual, anything else exactly.
template <class Record, class... Fields>
[[nodiscard]] bool FieldsMatch(const Record& a, const Record& b, Fields Record::*... fields)
{
    const auto match = []<class Field>(const Field& first, const Field& second) {
        if constexpr (std::is_same_v<Field, double>)
            return DoublesNearlyEqual(first, second);
        else
            return first == second;
    };
    return (match(a.*fields, b.*fields) && ...);
}
