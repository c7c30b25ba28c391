#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/core/CDIBPtr.h"

namespace denoise {

/// A new plane: this one moved towards its 5 × 5 hybrid median by `weight`. The border samples stand in for
/// those beyond them.
[[nodiscard]] CDIBPtr HybridMedianBlend(const CDIBPtr& plane, double weight,
                                        const KRTCore::Progress& progress);

} // namespace denoise
