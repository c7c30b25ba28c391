#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/core/Geometry.h"

namespace Resample {

/// Resizes 8-bit grey without making up a level. Reports (rows done, height) at every tenth row.
[[nodiscard]] CDIBPtr ResampleNearestGrey(const CDIBPtr& source, Size size,
                                          const KRTCore::Progress& progress);

} // namespace Resample
