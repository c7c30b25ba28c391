#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace direct2d {

struct AdapterInfo {
    std::u16string description;
    std::uint64_t dedicatedVideoMemory = 0;
};

/// The place in the list of a discrete card that has more memory than the first adapter, and the most of any
/// such card. Nothing when the first, which is the system's default, is to be used. An adapter that would not
/// describe itself is an empty entry.
[[nodiscard]] std::optional<std::size_t> BetterAdapter(std::span<const std::optional<AdapterInfo>> adapters);

} // namespace direct2d
