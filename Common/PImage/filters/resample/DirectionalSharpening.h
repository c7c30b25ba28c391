#pragma once

#include <array>

namespace Resample {

/// One channel of the 5 × 5 source pixels around a target pixel, by row and then by column.
using Patch = std::array<std::array<float, 5>, 5>;

struct Vector {
    float x;
    float y;
};

/// A strong edge near the centre of a patch.
struct Edge {
    Vector offset;   ///< Of the target pixel from that centre.
    Vector gradient; ///< Signed.
    float slope;     ///< The gradient's length.
    float activity;  ///< The same without regard to signs: more than the slope unless the edge is clean.
};

/// Smooths along the edge and sharpens across it, and blends that into `base` the more, the stronger and
/// cleaner the edge is. `level` is one 8-bit level in the units of the samples.
[[nodiscard]] float SharpenAcrossEdge(const Patch& patch, const Edge& edge, float base, float sharpness,
                                      float level);

} // namespace Resample
