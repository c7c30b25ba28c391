#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct OilPaintSettings {
    int radius = 0;          ///< The window reaches this far in each direction; not negative.
    int intensityLevels = 0; ///< Rounded up to a power of two from 2 to 256; above 255 it counts as 8.
    int colourBoost = 0;     ///< Raises, or when negative lowers, the leading channel of each colour.

    bool operator==(const OilPaintSettings&) const = default;
};
using COilPaintParams = FilterParams<OilPaintSettings>;

/// Gives each pixel the mean colour of those neighbours that have the commonest intensity.
class COilPaint final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::OilPaint,
        .nameStringId = 8156,
        .banding = Banding::OwnRows,
    };

    COilPaint() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
    [[nodiscard]] int GetBandOverlap(int height, const CFilterParams* params) const override;
};
