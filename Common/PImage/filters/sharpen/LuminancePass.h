#pragma once

#include "Common/PImage/core/YCbCrPlanes.h"
#include "Common/PImage/filters/sharpen/CUnsharpMaskParams.h"

namespace sharpen {

/// A source, and what has been prepared of it.
struct LuminanceInput {
    CDIBPtr source;
    YCbCrPlanes planes; ///< Empty for a grey source, which is its own luminance.
    CDIBPtr blurred;    ///< The blur of the luminance.
};

/// Fills the result, which has the area's size and may be the source, with that area of the source sharpened.
/// Chroma and alpha stay. False on failure or cancellation.
[[nodiscard]] bool SharpenTiles(const LuminanceInput& input, const Rect& area, const CDIBPtr& result,
                                const CUnsharpMaskParams& params);

} // namespace sharpen
