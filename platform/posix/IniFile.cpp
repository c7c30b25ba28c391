/*
 * Returns the fallback converted to unsigned, so -1 comes back as 4294967295.
 */
#include "platform/IniFile.h"

namespace Platform {

std::uint32_t ReadIniValue(const char16_t* /*path*/, const char16_t* /*section*/, const char16_t* /*key*/,
                           int fallback) noexcept
{
    return static_cast<std::uint32_t>(fallback);
}

} // namespace Platform
