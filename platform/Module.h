#pragma once

#include <cstddef>
#include <string>

namespace Platform {

/// The module's own HMODULE. Its entry point stores it, before any other code of ours can be called.
inline void* g_hModule = nullptr;

/// One of the module's string resources, cut to what a buffer of `capacity` characters holds with its
/// terminator. Empty when the module does not carry it.
[[nodiscard]] std::u16string LoadModuleString(unsigned id, std::size_t capacity);

} // namespace Platform
