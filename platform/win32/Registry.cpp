/*
 * Opens the key for reading, asks for the value and closes the key again before judging the
 * answer.
 */
#include "platform/Registry.h"

#include <windows.h>

namespace Platform {

bool HasMachineRegistryValue(const char16_t* key, const char16_t* name) noexcept
{
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, reinterpret_cast<const wchar_t*>(key), 0, KEY_READ, &opened) !=
        ERROR_SUCCESS)
        return false;

    const LSTATUS status =
        RegQueryValueExW(opened, reinterpret_cast<const wchar_t*>(name), nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(opened);
    return status == ERROR_SUCCESS;
}

} // namespace Platform
