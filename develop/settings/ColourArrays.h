#pragma once

#include <array>
#include <cstdint>

/// One setting for each of eight bands.
using BandArray = std::array<int, 8>;

/// Three tables that travel with a set of curves, and are never compared.
using CurveTables = std::array<std::array<std::uint8_t, 1024>, 3>;
