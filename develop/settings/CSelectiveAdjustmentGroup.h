#pragma once

#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/core/PixelLayout.h"
#include "develop/settings/CDevelopParamBase.h"
#include "develop/settings/SelectiveAdjustment.h"

#include <array>
#include <vector>

/// An ordered list of masked local adjustments.
struct CSelectiveAdjustmentGroup final : CDevelopParamBase {
    std::vector<SelectiveAdjustment> elements;
    PackedColour overlayColour;

    // Not compared.
    Rect maskArea;      ///< The part of the masks that lies over the picture being worked on.
    Rect selectiveArea; ///< The part of the picture to which the work is limited; empty for all of it.
    std::array<std::array<int, 2>, 2> pairs = {};
    std::array<int, 2> lastValues = {};

    /// A group keeps everything, on purpose.
    void Reset() override {}

    [[nodiscard]] bool IsEqual(const CSelectiveAdjustmentGroup& other) const;

    /// Whether the group is enabled and has anything to apply or to show.
    [[nodiscard]] bool HasActiveAdjustment() const;

    /// The index of the first element whose mask is to be shown, or -1.
    [[nodiscard]] int FindFirstActive() const;
};
