#pragma once

#include "develop/settings/Comparisons.h"

#include <algorithm>
#include <array>

/// A curve through the first `pointCount` points (x[i], y[i]).
struct PointCurve {
    static constexpr int kMaxPoints = 256;

    int pointCount = 0;
    std::array<double, kMaxPoints> x = {};
    std::array<double, kMaxPoints> y = {};

    /// The straight line from (0, left) to (1, right).
    [[nodiscard]] static constexpr PointCurve Line(double left, double right)
    {
        return {.pointCount = 2, .x = {0.0, 1.0}, .y = {left, right}};
    }

    /// Any count is safe: no more points are read than there is room for.
    [[nodiscard]] bool IsEqual(const PointCurve& other) const
    {
        const auto count = static_cast<std::size_t>(std::clamp(pointCount, 0, kMaxPoints));
        return pointCount == other.pointCount &&
               ListsNearlyEqual({x.data(), count}, {other.x.data(), count}) &&
               ListsNearlyEqual({y.data(), count}, {other.y.data(), count});
    }
};
