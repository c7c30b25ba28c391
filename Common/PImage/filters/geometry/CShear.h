#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/filters/geometry/InterpolationMode.h"
#include "Common/PImage/framework/CImageFilter.h"

struct ShearSettings {
    int slope = 0;         ///< In steps of 0.003 pixels a pixel.
    int center = 0;        ///< The line that stays in place, in thousandths of the size from the middle.
    bool vertical = false; ///< Slides the columns instead of the rows.
    InterpolationMode interpolation = InterpolationMode::Nearest;
    PackedColour fillColor = {};

    bool operator==(const ShearSettings&) const = default;
};
using CShearParams = FilterParams<ShearSettings>;

/// Slants a picture. A destination may have any size, and its band is written across its whole width.
class CShear final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Shear,
        .nameStringId = 8166,
        .alphaHandling = AlphaHandling::FilterPlane,
        .banding = Banding::WholeSource,
    };

    CShear() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
