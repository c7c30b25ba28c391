/*
 * Holds the crop, rotation and perspective settings, whose member initialisers are their defaults.
 * Reset overrides a virtual of the base, but IsEqual takes the concrete type, so a caller must
 * know which kind it compares.
 */
#pragma once

#include "develop/settings/CDevelopParamBase.h"

#include <array>

struct CDevelopCropParams final : CDevelopParamBase {
    int value1 = 1;
    std::array<double, 4> rectangle = {0.0, 0.0, 1.0, 1.0}; ///< Two opposite corners.
    int value6 = 1;
    // On by default, so two new crops that differ just in value9 or value10 are equal.
    bool switch7 = true;
    int value8 = 2;
    int value9 = 0; ///< Compared only while the switch is off, like the next.
    int value10 = 0;

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopCropParams& other) const;
};

struct CDevelopRotationParams final : CDevelopParamBase {
    int value1 = 0;
    double value2 = 0.0;

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopRotationParams& other) const;
};

struct CDevelopPerspectiveParams final : CDevelopParamBase {
    std::array<int, 4> values = {};

    void Reset() override { RestoreDefaults(*this); }
    [[nodiscard]] bool IsEqual(const CDevelopPerspectiveParams& other) const;
};
