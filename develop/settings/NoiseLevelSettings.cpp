/*
 * Puts both sets of noise levels back to their defaults while keeping each level's reserved value.
 */
#include "develop/settings/NoiseLevelSettings.h"

#include <cstddef>

namespace {

void RestoreLevels(NoiseLevels& levels, NoiseLevels defaults)
{
    // Fills the by-value copy first, because the assignment below overwrites whole levels.
    for (std::size_t level = 0; level < levels.size(); ++level)
        defaults[level].reserved = levels[level].reserved;
    levels = defaults;
}

} // namespace

void InitNoiseLevelDefaults(NoiseLevels& luminance, NoiseLevels& colour)
{
    RestoreLevels(luminance, kDefaultLuminanceLevels);
    RestoreLevels(colour, kDefaultColourLevels);
}
