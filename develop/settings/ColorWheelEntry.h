#pragma once

#include <array>
#include <span>

struct ColorWheelEntry {
    // Compared as a point's coordinates are.
    float value1 = 0.0F;
    float value2 = 0.0F;

    // Compared exactly.
    std::array<int, 6> ints = {};
    float value9 = 0.0F;
    float value10 = 0.0F;
};

[[nodiscard]] bool ColorWheelEntryListsEqual(std::span<const ColorWheelEntry> a,
                                             std::span<const ColorWheelEntry> b);
