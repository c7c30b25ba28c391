#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace Platform {

struct GlobalMemoryDeleter {
    void operator()(std::uint8_t* block) const noexcept;
};

/// A fixed block that can be handed to the host, which frees it with GlobalFree (with free outside
/// Windows). Its handle is its address.
using GlobalMemory = std::unique_ptr<std::uint8_t[], GlobalMemoryDeleter>;

/// The block is not cleared. Null when there is not enough memory.
[[nodiscard]] GlobalMemory AllocateGlobalMemory(std::size_t size) noexcept;

struct MovableMemoryDeleter {
    void operator()(void* handle) const noexcept;
};

/// Like GlobalMemory, but on Windows the host has to lock the handle to get an address.
using MovableMemory = std::unique_ptr<void, MovableMemoryDeleter>;

/// Null when there is not enough memory.
[[nodiscard]] MovableMemory CopyToMovableMemory(std::span<const std::byte> bytes) noexcept;

} // namespace Platform
