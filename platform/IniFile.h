#pragma once

#include <cstdint>

namespace Platform {

/// The number under a key of an ini file; a negative one wraps round. `fallback` when the file, the section
/// or the key is missing, and on a system without ini files.
[[nodiscard]] std::uint32_t ReadIniValue(const char16_t* path, const char16_t* section, const char16_t* key,
                                         int fallback) noexcept;

} // namespace Platform
