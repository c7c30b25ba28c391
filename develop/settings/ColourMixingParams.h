/*
 * Holds the settings of six colour mixing adjustments. They differ in how much Reset restores and
 * how much IsEqual looks at, so a new field needs a decision on both. The two wheels embed a whole
 * processor record but compare different parts of it.
 */
#pragma once

#include "develop/settings/CAdvancedColorProcessorParams.h"
#include "develop/settings/CDevelopParamBase.h"
#include "develop/settings/ColourArrays.h"
#include "develop/settings/PointCurve.h"

#include <array>

// The first four kinds keep their enabled flag through Reset on purpose.

struct CDevelopAdvancedHSLParams final : CDevelopParamBase {
    static constexpr int kAnyIndex = -1;
    static constexpr PointCurve kFlatCurve = PointCurve::Line(0.5, 0.5);

    int index = kAnyIndex;   ///< kAnyIndex on either side matches every index.
    // Held inline, 3 * 1024 = 3072 bytes, so every copy of the record carries them.
    CurveTables tables = {}; ///< Not compared.
    std::array<BandArray, 5> bands = {};
    std::array<PointCurve, 3> curves = {kFlatCurve, kFlatCurve, kFlatCurve};
    int value14 = 0;
    int value15 = 0;
    int value16 = 0;

    // Everything but the enabled flag goes back to its default, the tables and curves included.
    void Reset() override { RestoreDefaultsButEnabled(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopAdvancedHSLParams& other) const;
};

struct CDevelopAdvancedBlackAndWhiteParams final : CDevelopParamBase {
    std::array<BandArray, 3> bands = {};
    int value4 = 0;
    int value5 = 0;

    void Reset() override { RestoreDefaultsButEnabled(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopAdvancedBlackAndWhiteParams& other) const;
};

struct CDevelopColorWheelParams final : CDevelopParamBase {
    static constexpr int kDefaultValue2 = -1;

    CAdvancedColorProcessorParams processor; ///< Kept by Reset. Only its entries are compared.
    // Reset sets it back to -1, a change that IsEqual does not see.
    int value2 = kDefaultValue2;             ///< Not compared.
    int value3 = 0;

    void Reset() override;
    [[nodiscard]] bool IsEqual(const CDevelopColorWheelParams& other) const;
};

struct CDevelopToneWheelParams final : CDevelopParamBase {
    CAdvancedColorProcessorParams processor; ///< Kept by Reset. Only its triples are compared.

    // The triples stay, so two wheels that differ in them still differ after both are reset.
    void Reset() override { revision = kCurrentRevision; }
    [[nodiscard]] bool IsEqual(const CDevelopToneWheelParams& other) const;
};

struct CDevelopSkinTuneParams final : CDevelopParamBase {
    int value1 = 0;
    int value2 = 0;
    // The default is not zero, so a record cleared to zeros is unequal to a new one.
    int value3 = 50;

    // The enabled flag is turned off here as well.
    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopSkinTuneParams& other) const;
};

struct CDevelopSplitToneParams final : CDevelopParamBase {
    // All five must match exactly.
    std::array<int, 5> values = {};

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopSplitToneParams& other) const;
};
