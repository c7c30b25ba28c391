/*
 * Holds three kinds of detail settings with their defaults. Sharpening and soft focus reset
 * completely, while noise reduction keeps part of its levels.
 */
#pragma once

#include "develop/settings/CDevelopParamBase.h"
#include "develop/settings/NoiseLevelSettings.h"

#include <array>

struct CDevelopSharpeningParams final : CDevelopParamBase {
    // Compared exactly, in order.
    std::array<int, 5> values = {0, 2, 0, 0, 50};

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopSharpeningParams& other) const;
};

struct CDevelopNoiseReductionParams final : CDevelopParamBase {
    int value1 = 1;
    double value2 = 0.0;
    double value3 = 1.0;
    double value4 = 0.0;
    double value5 = 0.0;
    // Compared with a relative tolerance, so 0.85 and 0.8500001 count as the same.
    double value6 = 0.85;
    double value7 = 0.5;
    double value8 = 0.5;

    // Not compared.
    double value9 = 0.5;
    NoiseLevels luminanceLevels = kDefaultLuminanceLevels;
    NoiseLevels colourLevels = kDefaultColourLevels;

    /// Keeps the `reserved` of every level.
    void Reset() override;
    [[nodiscard]] bool IsEqual(const CDevelopNoiseReductionParams& other) const;
};

struct CDevelopSoftFocusParams final : CDevelopParamBase {
    // The tolerance is relative, so it gives almost no room at zero: 0.0 and 0.000001 are
    // different.
    std::array<double, 4> values = {0.0, 0.0, 0.0, 0.5};

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopSoftFocusParams& other) const;
};
