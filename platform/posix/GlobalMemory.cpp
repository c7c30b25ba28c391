#include "platform/GlobalMemory.h"

#include <cstdlib>

namespace Platform {

void GlobalMemoryDeleter::operator()(std::uint8_t* block) const noexcept
{
    std::free(block);
}

GlobalMemory AllocateGlobalMemory(std::size_t size) noexcept
{
    return GlobalMemory(static_cast<std::uint8_t*>(std::malloc(size)));
}

} // namespace Platform
