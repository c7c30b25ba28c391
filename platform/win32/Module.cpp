#include "platform/Module.h"

#include <windows.h>

namespace Platform {

std::u16string LoadModuleString(unsigned id, std::size_t capacity)
{
    // Windows takes a null handle to mean the host's program, whose strings are not ours.
    if (!g_hModule || capacity == 0)
        return {};

    std::u16string text(capacity, u'\0');
    text.resize(LoadStringW(static_cast<HINSTANCE>(g_hModule), id, reinterpret_cast<wchar_t*>(text.data()),
                            static_cast<int>(capacity)));
    return text;
}

} // namespace Platform
