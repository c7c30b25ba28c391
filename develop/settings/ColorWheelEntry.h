#pragma once

#include <array>
#include <span>

struct ColorWheelEntry {
    float value1 =
        0.0F; ///< Compared as a point's coordinate is, like the next. The rest is compared exactly.
    float value2 = 0.0F;
    std::array<int, 6> ints = {};
    float value9 = 0.0F;
    float value10 = 0.0F;
};

[[nodiscard]] bool ColorWheelEntryListsEqual(std::span<const ColorWheelEntry> a,
                                             std::span<const ColorWheelEntry> b);
