#pragma once

#include <exception>
#include <filesystem>
#include <string>

namespace Platform {

/// The path in UTF-8. Empty, and so naming no file, when it cannot be converted.
inline std::string NativePath(const std::u16string& path) noexcept
{
    try {
        return std::filesystem::path(path).native();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace Platform
