#pragma once

#include "Common/PImage/core/CDIBPtr.h"
#include "develop/settings/ColorWheelEntry.h"
#include "develop/settings/ColourArrays.h"
#include "develop/settings/Comparisons.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct SelectiveCurveSet {
    using Curve = std::vector<CurvePointF>;

    CurveTables tables = {}; ///< Not compared.
    std::array<Curve, 4> curves;

    /// Every curve starts as the identity: the points (0, 0) and (1, 1).
    SelectiveCurveSet();

    /// Whether any curve is other than the two points of the identity, even one that follows the diagonal.
    [[nodiscard]] bool HasChanges() const;
};

/// An adjustment that applies where its 8-bit mask is not zero. Copies share the masks.
struct SelectiveAdjustment {
    // The adjustment. A new element is neutral.
    double adjustmentA = 0.0;
    double adjustmentB = 0.0;
    std::array<int, 3> adjustmentInts = {};
    std::array<BandArray, 4> bands = {};
    SelectiveCurveSet curveSet;
    int value1 = 0;
    int localAmount = 0; ///< What the unsharp mask adds to its strength under the mask.
    int value3 = 0;
    int value4 = 0;
    int value5 = 0;
    int value6 = 0;
    float value10 = 0.0F;

    // Compared, but no adjustment by themselves.
    int setting = 0;
    float value9 = 0.0F;

    // Compared only by the group.
    bool enabled = false;
    std::vector<std::u16string> names;

    // Not compared.
    CDIBPtr mask;
    CDIBPtr secondMask; ///< Where there is one, the unsharp mask multiplies it in.
    bool active = false;
    bool overlay = false; ///< The mask is to be shown, tinted, over the picture.
    std::uint32_t value7 = 0;
    std::uint32_t value8 = 0;
    std::array<int, 19> extraInts = {};
    std::array<std::array<std::uint8_t, 256>, 2> tables = {};
    std::array<std::uint32_t, 4> extraValues = {};
    std::vector<ColorWheelEntry> colourEntries;

    [[nodiscard]] bool IsEqual(const SelectiveAdjustment& other) const;
    [[nodiscard]] bool CarriesAdjustment() const;
    [[nodiscard]] bool HasEnabledMask() const { return enabled && mask; }
};
