#pragma once

#include "Common/PImage/filters/geometry/PixelRun.h"
#include "Common/PImage/filters/geometry/SampledSource.h"

namespace geometry {

/// Writes the pixels of a run that has been through the range test; `strays` of them are outside.
using RunSampler = void (*)(const SampledSource& source, const PixelRun& run, int strays,
                            std::uint8_t* outputRow);

/// Null for any format but 8-bit grey and 24-bit, 32-bit and 64-bit colour.
[[nodiscard]] RunSampler ChooseSampler(PixelFormat format, const Sampling& sampling);

} // namespace geometry
