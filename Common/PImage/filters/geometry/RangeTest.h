#pragma once

#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/filters/geometry/PixelRun.h"
#include "Common/PImage/filters/geometry/Sampling.h"

namespace geometry {

/// The coordinates from `low` up to `end`. NaN is in no range.
struct Range {
    double low;
    double end;
};

struct Area {
    Range columns;
    Range rows;
};

/// The positions that belong to a pixel of a picture of that size.
[[nodiscard]] Area AreaOf(Size size, PixelChoice choice);

/// Sets `marks` to 0 for the pixels whose positions all lie in the area, and to something else for the
/// strays. Returns the number of strays.
int MarkStrays(const PixelRun& run, const Area& area, RunArray<int>& marks);

/// Gives the strays marked in `run.outside` their own coordinate, or the source's last, on each axis on
/// which they have strayed. Then no pixel is outside.
void ClampToOutputPosition(PixelRun& run, Size source);

} // namespace geometry
