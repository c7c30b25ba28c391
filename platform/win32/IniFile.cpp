/*
 * Leaves the lookup and parsing to GetPrivateProfileIntW, which wants the path last, so the
 * arguments change places on the way.
 */
#include "platform/IniFile.h"

#include <windows.h>

namespace Platform {

std::uint32_t ReadIniValue(const char16_t* path, const char16_t* section, const char16_t* key,
                           int fallback) noexcept
{
    return GetPrivateProfileIntW(reinterpret_cast<const wchar_t*>(section),
                                 reinterpret_cast<const wchar_t*>(key), fallback,
                                 reinterpret_cast<const wchar_t*>(path));
}

} // namespace Platform
