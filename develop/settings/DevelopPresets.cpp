/*
 * Defines the one preset map that its users share; it starts empty.
 */
#include "develop/settings/DevelopPresets.h"

std::map<std::u16string, DevelopPresetEntry> g_DevelopPresets;
