#pragma once

#include <string>

namespace Platform {

/// Whether the path's folder exists and lacks the file. A missing folder, or a file that is there but cannot
/// be opened, gives false.
[[nodiscard]] bool IsMissingFromItsFolder(const std::u16string& path) noexcept;

} // namespace Platform
