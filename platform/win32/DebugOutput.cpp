/*
 * Passes the text to OutputDebugStringW, reading its units as wchar_t.
 */
#include "platform/DebugOutput.h"

#include <windows.h>

namespace Platform {

void WriteDebugOutput(const char16_t* text) noexcept
{
    OutputDebugStringW(reinterpret_cast<const wchar_t*>(text));
}

} // namespace Platform
