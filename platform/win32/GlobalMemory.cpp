#include "platform/GlobalMemory.h"

#include <windows.h>

namespace Platform {

void GlobalMemoryDeleter::operator()(std::uint8_t* block) const noexcept
{
    GlobalFree(block);
}

GlobalMemory AllocateGlobalMemory(std::size_t size) noexcept
{
    return GlobalMemory(static_cast<std::uint8_t*>(GlobalAlloc(GMEM_FIXED, size)));
}

} // namespace Platform
