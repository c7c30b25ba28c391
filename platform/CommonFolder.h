#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The full path of something below the folder of common program files. Nothing when the system has no
/// such folder or the path cannot be had.
[[nodiscard]] std::optional<std::u16string> PathInCommonFolder(std::u16string_view relativePath) noexcept;

} // namespace Platform
