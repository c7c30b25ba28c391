#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// As much of a file as can be read, while others may have it open too. Nothing when it cannot be opened or
/// holds 4 GiB or more.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadFileContents(const std::u16string& path);

} // namespace Platform
