#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Platform {

struct GlobalMemoryDeleter {
    void operator()(std::uint8_t* block) const noexcept;
};

/// A fixed block that can be handed to the host, which frees it with GlobalFree (with free outside
/// Windows). Its handle is its address.
using GlobalMemory = std::unique_ptr<std::uint8_t[], GlobalMemoryDeleter>;

/// The block is not cleared. Null when there is not enough memory.
[[nodiscard]] GlobalMemory AllocateGlobalMemory(std::size_t size) noexcept;

} // namespace Platform
