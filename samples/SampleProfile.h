#pragma once

#include <cstdint>
#include <vector>

/// A small ICC version 2 profile of a display with the usual primaries and a gamma of 2.2.
[[nodiscard]] std::vector<std::uint8_t> MakeSampleProfile();
