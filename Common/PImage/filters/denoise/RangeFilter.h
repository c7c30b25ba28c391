#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/core/CDIBPtr.h"

namespace denoise {

struct RangeFilterSettings {
    double weight = 1.0; ///< How far each pass moves a sample towards the mean.
    /// Twice the difference, as a share of the sample range, at which a neighbour counts half. For 16-bit
    /// planes that difference is 256 times as large.
    double scale = 1.0;
    int radius = 0;
    int passes = 1;
};

/// Smooths a plane but keeps its edges: a sample becomes the mean of the disc around it, in which neighbours
/// count the less the more they differ from it. The passes alternate between a new bitmap and the plane
/// itself, so the plane's pixels are lost when there are several.
[[nodiscard]] CDIBPtr RangeFilterDisc(CDIBPtr plane, const RangeFilterSettings& settings,
                                      const KRTCore::Progress& progress);

} // namespace denoise
