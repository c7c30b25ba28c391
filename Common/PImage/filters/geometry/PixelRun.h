#pragma once

#include "Common/KRTCore/Dispatch.h"

#include <array>

namespace geometry {

/// Long enough to pay for starting the vector loops, short enough for all stages to stay in the first cache.
inline constexpr int kRunLength = 128;

/// One value for each pixel of a run.
template <class T>
using RunArray = std::array<T, kRunLength>;

/// A place in the source. Whole numbers are the centres of pixels, and rows count in storage order.
struct Position {
    double x;
    double y;
};

struct Positions {
    RunArray<double> x;
    RunArray<double> y;

    Position operator[](int n) const { return {x[n], y[n]}; }

    void Set(int n, Position position)
    {
        x[n] = position.x;
        y[n] = position.y;
    }
};

/// Channels that are read at one position. Green's plane also carries alpha, and every channel of a run
/// that has only one plane.
enum Plane { kGreenPlane, kRedPlane, kBluePlane, kPlanes };

/// Consecutive pixels of an output row on their way through a filter: a mapping gives them their positions,
/// the range test marks those that have left the source, and a sampler reads them.
struct PixelRun {
    int row;
    int firstColumn;
    int count;
    int planeCount; ///< 1 or kPlanes.
    std::array<Positions, kPlanes> planes;
    RunArray<int> outside; ///< Not 0 for a pixel without a source.

    [[nodiscard]] Position OutputPixel(int n) const
    {
        return {static_cast<double>(firstColumn + n), static_cast<double>(row)};
    }
};

/// Maps whole runs with `Position map(Position outputPixel)`, which should hold its numbers by value.
template <class Map>
[[nodiscard]] auto PixelByPixel(const Map& map)
{
    const auto mapRun = [map](PixelRun* run) {
        for (int n = 0; n < run->count; ++n)
            run->planes[kGreenPlane].Set(n, map(run->OutputPixel(n)));
    };
    return [mapRun](PixelRun& run) { KRTCore::Dispatch(mapRun, &run); };
}

} // namespace geometry
