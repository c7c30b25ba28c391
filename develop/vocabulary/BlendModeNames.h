#pragma once

#include <array>
#include <optional>
#include <string_view>

struct BlendModeName {
    std::u16string_view name;
    int number;
};

/// The blend modes of layers, under the numbers that BlendPixels uses. Its modes 25 and 26 have no name, and
/// it has no mode for "DiffNoMask".
extern const std::array<BlendModeName, 27> BlendModeNames;

/// The number of the mode with exactly that name.
[[nodiscard]] std::optional<int> FindBlendMode(std::u16string_view name);
