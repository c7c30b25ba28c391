#pragma once

#include <cstdint>
#include <vector>

using Seeds = std::vector<std::vector<std::uint8_t>>;

/// The inputs that a fuzzer starts from; each fuzzer defines its own. Keep them small and unlike each other.
Seeds MakeSeeds();
