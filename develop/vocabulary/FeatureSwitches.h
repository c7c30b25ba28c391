#pragma once

#include <array>
#include <cstddef>

using FeatureSwitchTable = std::array<bool, 102>;

/// On when the maker's sibling component appears to be installed on this machine.
inline constexpr std::size_t kSwitchSiblingInstalled = 0;

/// When on, the high-quality resampler converts every source to 24-bit colour, and the Gaussian blur does
/// so with a 32-bit source.
inline constexpr std::size_t kSwitchConvertToBgr24 = 68;

/// The process's switches, by number. They are settled while the module loads and never change afterwards,
/// so any thread reads them without a lock.
extern const FeatureSwitchTable& FeatureSwitches;
