#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

/// As much of a file as can be read, while others may have it open too. Nothing when it cannot be opened or
/// holds 4 GiB or more.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadFileContents(const std::u16string& path);

/// Creates or replaces a file of less than 4 GiB. One that could not be written whole is deleted.
[[nodiscard]] bool WriteFileContents(const std::u16string& path,
                                     std::span<const std::uint8_t> contents) noexcept;

} // namespace Platform
