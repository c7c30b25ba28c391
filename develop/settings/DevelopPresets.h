#pragma once

#include "develop/settings/CDevelopParams.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

struct DevelopPresetEntry {
    std::array<std::uint8_t, 184> block = {};
    CDevelopParams params;
};

/// The presets by name. The map lives from load to unload, and the module itself puts nothing in it.
extern std::map<std::u16string, DevelopPresetEntry> g_DevelopPresets;
