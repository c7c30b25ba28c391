#pragma once

#include <array>

/// How the pyramid noise removal treats one level.
struct NoiseLevelSettings {
    double blendWeight = 0.0;     ///< Of the cored detail band, and of each pass of the range filter.
    double coringThreshold = 0.0; ///< Details of a smaller magnitude are shrunk.
    double medianWeight = 0.0;    ///< Of the level's hybrid median.
    double reserved = 0.0;
    double rangeScale = 0.0; ///< The width of the range filter's weights; 0 for no range filter.
    int rangeRadius = 0;
    int iterations = 0; ///< Passes of the range filter.

    bool operator==(const NoiseLevelSettings&) const = default;
};

/// Levels 0 to 3.
using NoiseLevels = std::array<NoiseLevelSettings, 4>;

inline constexpr NoiseLevels kDefaultLuminanceLevels = {{
    {.blendWeight = 0.8, .coringThreshold = 200.0, .medianWeight = 1.0, .rangeRadius = 3, .iterations = 3},
    {.blendWeight = 0.8, .coringThreshold = 50.0, .rangeRadius = 3, .iterations = 3},
    {.blendWeight = 0.8, .coringThreshold = 12.0, .rangeRadius = 3, .iterations = 3},
    {.blendWeight = 0.8, .coringThreshold = 6.0, .rangeRadius = 3, .iterations = 3},
}};

inline constexpr NoiseLevels kDefaultColourLevels = {{
    {},
    {.blendWeight = 1.0, .rangeScale = 0.8, .rangeRadius = 2, .iterations = 5},
    {.blendWeight = 1.0, .rangeScale = 0.4, .rangeRadius = 2, .iterations = 5},
    {.blendWeight = 1.0, .rangeScale = 0.2, .rangeRadius = 2, .iterations = 5},
}};

/// Gives every level its defaults, and leaves its `reserved` as it was.
void InitNoiseLevelDefaults(NoiseLevels& luminance, NoiseLevels& colour);
