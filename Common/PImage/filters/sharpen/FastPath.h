#pragma once

#include "Common/PImage/core/PixelFormat.h"
#include "Common/PImage/filters/sharpen/CUnsharpMaskParams.h"

namespace sharpen {

[[nodiscard]] bool TakesFastPath(PixelFormat format, const UnsharpMaskSettings& settings);

/// Sharpens 64-bit pixels in one pass and without planes, against a small blur of its own. The result has the
/// source's size and may be the source. False on cancellation, for a radius below 1 and for an amount
/// below 1.
[[nodiscard]] bool SharpenFast16(const CDIBPtr& source, const CDIBPtr& result,
                                 const CUnsharpMaskParams& params);

} // namespace sharpen
