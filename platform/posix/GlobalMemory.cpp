/*
 * Backs both kinds of block with malloc and free, so a movable handle is also a plain address
 * here.
 */
#include "platform/GlobalMemory.h"

#include <cstdlib>
#include <cstring>

namespace Platform {

void GlobalMemoryDeleter::operator()(std::uint8_t* block) const noexcept
{
    std::free(block);
}

GlobalMemory AllocateGlobalMemory(std::size_t size) noexcept
{
    return GlobalMemory(static_cast<std::uint8_t*>(std::malloc(size)));
}

void MovableMemoryDeleter::operator()(void* handle) const noexcept
{
    std::free(handle);
}

MovableMemory CopyToMovableMemory(std::span<const std::byte> bytes) noexcept
{
    MovableMemory block(std::malloc(bytes.size()));
    // The null check keeps memcpy off a failed allocation, and the caller then receives the null
    // block.
    if (block)
        std::memcpy(block.get(), bytes.data(), bytes.size());
    return block;
}

} // namespace Platform
