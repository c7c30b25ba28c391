/*
 * Holds three kinds of colour look settings as plain values. Each returns to its initial values on
 * Reset, the enabled flag included, and compares every field it declares.
 */
#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "develop/settings/CDevelopParamBase.h"

#include <array>
#include <string>
#include <vector>

struct CDevelopColorProfileParams final : CDevelopParamBase {
    /// At most 260 code units and their terminator.
    using Name = std::array<char16_t, 261>;

    Name profileName = {}; ///< Compared as the platform collates text.

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopColorProfileParams& other) const;
};

// Reset also empties the table and its name.
struct CDevelopLUTParams final : CDevelopParamBase {
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    // Compared within a relative tolerance; tables of different lengths are unequal.
    std::vector<float> tableValues;
    std::u16string tableName;
    int value6 = 100;
    int value7 = 0;

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopLUTParams& other) const;
};

struct CDevelopCrossProcessParams final : CDevelopParamBase {
    // The one double in this record, and so the one field compared with a tolerance; the integers
    // and the colour must match exactly.
    double value1 = 0.0;
    int value2 = 0;
    int value3 = 100;
    int value4 = 0;
    int value5 = 0;
    int value6 = 0;
    int value7 = 100;
    int value8 = 0;
    int value9 = 0;
    int value10 = 0;
    int value11 = 100;
    int value12 = 0;
    PackedColour colour = {0xFF0000};
    int value14 = 31999;
    int value15 = 0;
    int value16 = 30;
    int value17 = 20;

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopCrossProcessParams& other) const;
};
