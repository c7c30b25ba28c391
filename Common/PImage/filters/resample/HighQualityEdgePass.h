#pragma once

#include "Common/PImage/core/PixelRows.h"
#include "Common/PImage/filters/resample/CResample.h"

namespace Resample {

/// Revisits the cubic enlargement of `in` that `out` holds. Where the source shows an edge, a sample is moved
/// towards its Lanczos-3 value, and where the edge is strong and straight, sharpened across it.
/// For Bgr24 and Rgba64. False when the reporter stopped it.
template <class Layout>
[[nodiscard]] bool HighQualityEdgePass(PixelRows<const Layout> in, PixelRows<Layout> out,
                                       const ResampleSettings& settings, KRTCore::RowReporter report);

} // namespace Resample
