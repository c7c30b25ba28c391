/*
 * Pins down the fixed tables of feature switches, setting keys, blend modes and lens names,
 * oddities included. The helpers walk a table and collect the keys or names that stand out, and
 * the tests compare these with exact lists, so tidying a table by sorting, trimming or removing
 * repeats makes a test fail.
 */
#include "develop/vocabulary/BlendModeNames.h"
#include "develop/vocabulary/FeatureSwitches.h"
#include "develop/vocabulary/LayerSettingKeys.h"
#include "develop/vocabulary/LensNames.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using Keys = std::vector<std::uint64_t>;

/// The keys on both sides of each step down.
Keys Descents(const auto& table)
{
    Keys keys;
    for (std::size_t row = 1; row < table.size(); ++row) {
        // Equal neighbours are no step down, so repeated keys pass. A table with a step down
        // cannot be searched by halving.
        if (table[row].key < table[row - 1].key)
            keys.insert(keys.end(), {table[row - 1].key, table[row].key});
    }
    return keys;
}

Keys KeysOfPaddedNames(const auto& table)
{
    Keys keys;
    for (const auto& [key, name] : table) {
        if (name.starts_with(u' ') || name.ends_with(u' '))
            keys.push_back(key);
    }
    return keys;
}

std::vector<std::u16string_view> NamesOf(const auto& table, std::uint64_t key)
{
    std::vector<std::u16string_view> names;
    for (const auto& row : table) {
        if (row.key == key)
            names.push_back(row.name);
    }
    return names;
}

TEST(FeatureSwitches, FifteenAreOffOnEveryMachine)
{
    Keys off;
    // The sibling switch depends on the machine, so the count starts after it.
    for (std::size_t number = kSwitchSiblingInstalled + 1; number < FeatureSwitches.size(); ++number) {
        if (!FeatureSwitches[number])
            off.push_back(number);
    }
    EXPECT_EQ(off, (Keys{19, 23, 24, 61, 65, 67, 68, 70, 71, 82, 84, 92, 96, 97, 99}));
}

TEST(FeatureSwitches, TheSiblingNeedsItsRegistryValue)
{
    const bool registered = Platform::HasMachineRegistryValue(u"SOFTWARE\\KRT Systems", u"QV");
    // This holds one way only: without the registry value the switch must be off, but with it the
    // switch may be either.
    EXPECT_TRUE(registered || !FeatureSwitches[kSwitchSiblingInstalled]);
}

TEST(LayerSettingKeys, AreDistinctAndKeepTheirMisspellings)
{
    // A set drops repeats, so two equal keys among 87 would give 86.
    EXPECT_EQ(std::set(LayerSettingKeys.begin(), LayerSettingKeys.end()).size(), 87U);
    EXPECT_TRUE(LayerSettingKeys[28] == u"StringWithFormating");
    EXPECT_TRUE(LayerSettingKeys[44] == u"Aperature");
    EXPECT_TRUE(LayerSettingKeys[83] == u"AdjustmentLayerSetting");
}

TEST(BlendModeNames, AreFoundByTheirExactText)
{
    Keys numbers;
    for (const BlendModeName& mode : BlendModeNames)
        numbers.push_back(FindBlendMode(mode.name).value());
    // The numbers are not row positions: they skip 25 and 26, so the last two rows have 27 and 28.
    EXPECT_EQ(numbers, (Keys{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                             14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 28}));
    EXPECT_EQ(FindBlendMode(u"Hue"), 11);
    EXPECT_EQ(FindBlendMode(u"DiffNoMask"), 28);
    for (const char16_t* name : {u"hue", u" Hue", u"Hue ", u""})
        EXPECT_FALSE(FindBlendMode(name));
}

TEST(LensNames, KeepTheirRowsOutOfOrder)
{
    EXPECT_EQ(Descents(PentaxLensNames), (Keys{0x3503, 0x03F7}));
    EXPECT_EQ(Descents(NikonLensNames), (Keys{0x7A481C2924247E06, 0x07A481C024247E06}));
    EXPECT_EQ(Descents(MinoltaLensNames), Keys{});
    EXPECT_EQ(Descents(SamsungLensNames), Keys{});
    EXPECT_EQ(Descents(CanonLensNames), Keys{});
}

TEST(LensNames, KeepTheirBlanksAndRepeatedKeys)
{
    EXPECT_EQ(KeysOfPaddedNames(PentaxLensNames), Keys{0x032C});
    EXPECT_EQ(KeysOfPaddedNames(NikonLensNames), Keys{0xFF402D802C404B06});
    EXPECT_EQ(KeysOfPaddedNames(CanonLensNames), Keys{0x0025});

    EXPECT_EQ(NamesOf(MinoltaLensNames, 0x1999).size(), 56U);
    // Both keys list the same 56 names in the same order, so a key alone does not settle the lens.
    EXPECT_TRUE(NamesOf(MinoltaLensNames, 0x1999) == NamesOf(MinoltaLensNames, 0xFFFF));
    EXPECT_EQ(NamesOf(CanonLensNames, 0x0089).size(), 17U);
    EXPECT_TRUE(CanonLensNames.back().name == u"n/a");
}

} // namespace
