#pragma once

#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/filters/geometry/PixelRun.h"

#include <cmath>

// What the filters that work about a centre have in common.
namespace geometry {

[[nodiscard]] inline double Length(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

[[nodiscard]] inline double DiagonalOf(Size size)
{
    return Length(size.width, size.height);
}

[[nodiscard]] inline double PerMilleOfDiagonal(Size size, int perMille)
{
    return DiagonalOf(size) * perMille * 0.001;
}

/// A point given in thousandths of the width and height, computed in the precision of `Real`.
template <class Real>
[[nodiscard]] Position PerMilleOf(Size size, int x, int y)
{
    const auto along = [](int perMille, int extent) {
        return static_cast<Real>(perMille) * static_cast<Real>(0.001) * static_cast<Real>(extent);
    };
    return {along(x, size.width), along(y, size.height)};
}

/// The axes on which a pixel follows a displacement.
struct MovingAxes {
    bool horizontal;
    bool vertical;

    [[nodiscard]] Position Move(Position own, Position displaced) const
    {
        return {horizontal ? displaced.x : own.x, vertical ? displaced.y : own.y};
    }
};

/// The pixels that a swirl or a bulge acts on.
struct Disc {
    Position centre;
    double radius;

    [[nodiscard]] bool Contains(Position pixel) const
    {
        // Not only a short cut: a disc of a few pixels loses some of them to it.
        const bool offBothAxes = std::abs(pixel.x - std::trunc(centre.x)) >= std::trunc(radius) &&
                                 std::abs(pixel.y - std::trunc(centre.y)) >= std::trunc(radius);
        return !offBothAxes && Length(pixel.x - centre.x, pixel.y - centre.y) < radius;
    }
};

} // namespace geometry
