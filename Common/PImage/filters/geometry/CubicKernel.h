#pragma once

#include <cmath>

namespace geometry {

inline constexpr int kCubicTaps = 4;

/// The weight of a tap at that distance: cubic convolution with a = -1.
[[nodiscard]] inline float CubicKernel(float distance)
{
    const float t = std::abs(distance);
    const float square = t * t;
    const float cube = square * t;
    const float inner = (1 - 2 * square) + cube;
    const float outer = ((4 - 8 * t) + 5 * square) - cube;
    return t < 1 ? inner : t < 2 ? outer : 0;
}

} // namespace geometry
