/*
 * Maps blend-mode names to their numbers through one constant table. The included header's extern
 * declaration is what gives the constexpr table external linkage.
 */
#include "develop/vocabulary/BlendModeNames.h"

#include <algorithm>

// clang-format off
constexpr std::array<BlendModeName, 27> BlendModeNames = std::to_array<BlendModeName>({
    {u"Normal", 0},
    {u"Screen", 1},
    {u"Multiply", 2},
    {u"Dodge", 3},
    {u"Burn", 4},
    {u"Overlay", 5},
    {u"Difference", 6},
    {u"Darken", 7},
    {u"Lighten", 8},
    {u"HardLight", 9},
    {u"SoftLight", 10},
    {u"Hue", 11},
    {u"Saturation", 12},
    {u"Color", 13},
    {u"Luminosity", 14},
    {u"Dissolve", 15},
    {u"Exclusion", 16},
    {u"VividLight", 17},
    {u"PinLight", 18},
    {u"LinearLight", 19},
    {u"HardMix", 20},
    {u"Subtract", 21},
    {u"Divide", 22},
    {u"DarkerColor", 23},
    {u"LighterColor", 24},
    {u"ScreenOverlay", 27},
    {u"DiffNoMask", 28},
});
// clang-format on

std::optional<int> FindBlendMode(std::u16string_view name)
{
    // A linear search for the whole name, case included, so "normal" finds nothing.
    const auto found = std::ranges::find(BlendModeNames, name, &BlendModeName::name);
    // Returns the stored number, not the position: ScreenOverlay is at index 25 but has number 27.
    return found != BlendModeNames.end() ? std::optional(found->number) : std::nullopt;
}
