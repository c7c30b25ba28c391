#pragma once

#include "Common/PImage/filters/resample/CResample.h"

namespace Resample {

/// Whether the high-quality resampler takes a source or a target of this size.
[[nodiscard]] bool IsLargeEnoughForHighQuality(Size size);

/// Resizes a 24-bit or 64-bit source into the whole of a target of its format, and returns the target, with
/// an alpha of 0. Empty also when the size stays as it is, and for a sharpness outside 0 to 1.5.
/// Reports in rows, whatever the caller's range.
[[nodiscard]] CDIBPtr ResampleHighQuality(const CDIBPtr& source, const CDIBPtr& target,
                                          const CResampleParams& params);

} // namespace Resample
