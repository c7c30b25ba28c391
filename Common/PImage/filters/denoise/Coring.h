#pragma once

#include "Common/PImage/core/CDIBPtr.h"

namespace denoise {

/// Shrinks, in place, the details of a one-channel band that are smaller than `threshold` 8-bit levels: d
/// becomes d² / threshold, and `weight` says how much of that change is made. Nothing happens unless both are
/// positive.
[[nodiscard]] bool CoreDetailBand(const CDIBPtr& band, double threshold, double weight);

} // namespace denoise
