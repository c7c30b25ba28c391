#pragma once

namespace Resample {

/// How readily the edge pass takes up an edge in most colours.
inline constexpr float kFullSensitivity = 3;

/// The same for one 8-bit colour: 1 in the heart of a window of warm hues, 1.5 at its rim, else in full.
[[nodiscard]] float EdgeSensitivity(int red, int green, int blue);

} // namespace Resample
