/*
 * Compares with lstrcmpW; the casts work because wchar_t has 16 bits on Windows.
 */
#include "platform/Collation.h"

#include <windows.h>

namespace Platform {

bool CollateEqual(const char16_t* first, const char16_t* second) noexcept
{
    return lstrcmpW(reinterpret_cast<const wchar_t*>(first), reinterpret_cast<const wchar_t*>(second)) == 0;
}

} // namespace Platform
