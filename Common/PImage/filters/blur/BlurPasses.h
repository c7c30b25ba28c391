#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/filters/blur/LineFilter.h"

namespace blur {

/// Filters the columns of `in` into `out`, which is like it, and then the rows of `out` in place. Every
/// channel is treated alike. Reports a percentage after each column and row. False when cancelled, and for
/// other formats than 8-bit and 16-bit grey and 24-bit and 64-bit colour.
[[nodiscard]] bool RunPasses(const CDIBBits& in, const CDIBBits& out, const LineKernel& kernel,
                             const KRTCore::Progress& progress);

} // namespace blur
