#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/framework/CImageFilter.h"

struct RippleSettings {
    int centerX = 0;    ///< Thousandths of the width, 0 to 1000.
    int centerY = 0;    ///< Thousandths of the height from the first stored row, 0 to 1000.
    int amplitude = 0;  ///< 1 to 100, in steps of 0.002 diagonals.
    int wavelength = 0; ///< 1 to 100, in steps of 2π × 0.0004 diagonals.
    int shading = 0;    ///< 0 to 100 levels of brightness.
    bool moveHorizontally = false;
    bool moveVertically = false;
    bool clampToOutputPosition = false; ///< A coordinate that leaves the source stays the pixel's own.
    PackedColour fillColor = {};

    bool operator==(const RippleSettings&) const = default;
};
using CRippleParams = FilterParams<RippleSettings>;

/// Lays rings over a picture, as on water.
class CRipple final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Ripple,
        .nameStringId = 8164,
        .formats = {PF_BGR24, PF_BGRA32},
        .alphaHandling = AlphaHandling::FilterPlane,
    };

    CRipple() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
