#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/filters/geometry/InterpolationMode.h"
#include "Common/PImage/framework/CImageFilter.h"

struct BulgeSettings {
    int centerX = 0;  ///< Thousandths of the width.
    int centerY = 0;  ///< Thousandths of the height, from the first stored row.
    int radius = 0;   ///< Thousandths of the diagonal.
    int strength = 0; ///< Magnifies when positive and pinches when negative.
    bool moveHorizontally = false;
    bool moveVertically = false;
    bool clampToOutputPosition = false; ///< A coordinate that leaves the source stays the pixel's own.
    PackedColour fillColor = {};
    InterpolationMode interpolation = InterpolationMode::Nearest;

    bool operator==(const BulgeSettings&) const = default;
};
using CBulgeParams = FilterParams<BulgeSettings>;

/// Magnifies or pinches the middle of a disc, whose rim stays in place.
class CBulge final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Bulge,
        .nameStringId = 8138,
        .alphaHandling = AlphaHandling::FilterPlane,
        .banding = Banding::WholeSource,
    };

    CBulge() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
