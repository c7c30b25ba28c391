/*
 * Holds the settings for lens distortion, chromatic aberration and the two vignettes, with a lens
 * profile nested in the first. The member initialisers are the defaults, and several are not zero,
 * so zeroed memory is no substitute for a new object. Each IsEqual takes its own concrete type,
 * while Reset can be called through the base.
 */
#pragma once

#include "develop/settings/CDevelopParamBase.h"

#include <array>
#include <string>

struct LensProfileInfo {
    std::array<std::u16string, 4> texts;
    double value5 = 0.0;
    double value6 = 0.0;
    double value7 = 1000.0;
    double value8 = 0.0;
    bool flag9 = false;
    bool flag10 = true;
    int value11 = 0;
    double value12 = 0.0;
    double value13 = 0.0;
    double value14 = 0.0;
    bool flag15 = false;
    int value16 = 0;
    std::array<double, 6> lastValues = {};

    // Being defaulted, this takes in each member, so a new field joins the comparison by itself. A
    // NaN in a double makes a profile unequal even to itself.
    bool operator==(const LensProfileInfo&) const = default;

    /// With no tolerance, for the doubles too.
    [[nodiscard]] bool IsEqual(const LensProfileInfo& other) const { return *this == other; }
};

struct CDevelopLensDistortionParams final : CDevelopParamBase {
    int value1 = 0;
    int value2 = 0;
    bool useProfile = false;
    LensProfileInfo profile; ///< Compared only while it is used.

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopLensDistortionParams& other) const;
};

struct CDevelopChromaticAberrationParams final : CDevelopParamBase {
    // Integers, so they are compared exactly: 50 and 51 differ.
    std::array<int, 5> values = {0, 0, 0, 1, 50};

    // Not compared.
    int value6 = 0;
    std::array<double, 4> lastValues = {};

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopChromaticAberrationParams& other) const;
};

struct CDevelopVignetteParams final : CDevelopParamBase {
    std::array<int, 2> values = {50, 0};

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopVignetteParams& other) const;
};

struct CDevelopPostCropVignetteParams final : CDevelopParamBase {
    std::array<double, 4> values = {0.0, 0.5, 0.5, 0.0};

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopPostCropVignetteParams& other) const;
};
