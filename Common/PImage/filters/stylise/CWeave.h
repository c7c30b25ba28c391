#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/framework/CImageFilter.h"

struct WeaveSettings {
    int strandWidth = 0; ///< In thousandths of the picture's smaller side.
    int gap = 0;         ///< 250 makes it as wide as a strand.
    PackedColour gapColour = {};

    bool operator==(const WeaveSettings&) const = default;
};
using CWeaveParams = FilterParams<WeaveSettings>;

/// Redraws the picture as a basket weave. Strands narrower than a pixel leave only the gap colour.
class CWeave final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Weave,
        .nameStringId = 8193,
    };

    CWeave() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
