#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/core/CDIBPtr.h"
#include "develop/settings/NoiseLevelSettings.h"

// With `inPlace` the source's pixels may be overwritten, though not its alpha; without it they never are.
namespace denoise {

/// For one channel of 8 or 16 bits. The result is the plane itself when no level has anything to do, and
/// otherwise empty for a plane less than 9 pixels wide or high, which cannot be halved four times.
[[nodiscard]] CDIBPtr PyramidDenoisePlane(const CDIBPtr& plane, const NoiseLevels& levels, bool inPlace,
                                          const KRTCore::Progress& progress);

/// For colour, as three planes: Y by the first levels, Cb and Cr by the second.
[[nodiscard]] CDIBPtr PyramidDenoiseColor(const CDIBPtr& source, const NoiseLevels& luminance,
                                          const NoiseLevels& colour, bool inPlace,
                                          const KRTCore::Progress& progress);

} // namespace denoise
