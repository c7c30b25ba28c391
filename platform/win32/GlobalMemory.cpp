/*
 * Allocates blocks with GlobalAlloc and frees them with GlobalFree. Fixed blocks are used by
 * address, while movable ones must be locked to be filled.
 */
#include "platform/GlobalMemory.h"

#include <cstring>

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

void MovableMemoryDeleter::operator()(void* handle) const noexcept
{
    GlobalFree(handle);
}

MovableMemory CopyToMovableMemory(std::span<const std::byte> bytes) noexcept
{
    MovableMemory block(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    void* address = block ? GlobalLock(block.get()) : nullptr;
    // An empty span ends here too, since a movable block of zero bytes cannot be locked. The owner
    // frees the handle on return.
    if (!address)
        return {};
    std::memcpy(address, bytes.data(), bytes.size());
    GlobalUnlock(block.get());
    return block;
}

} // namespace Platform
