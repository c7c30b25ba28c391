#pragma once

#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/filters/resample/CResample.h"

namespace Resample {

/// Resizes the source into a target of its format with the method's kernel, and returns the target.
/// Takes 8-bit and 16-bit grey and the three true-colour formats. Reports rising whole percents.
[[nodiscard]] CDIBPtr ResampleWithKernel(const CDIBPtr& source, const CDIBPtr& target,
                                         const CResampleParams& params);

} // namespace Resample
