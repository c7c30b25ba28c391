#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/framework/CImageFilter.h"

struct SwirlSettings {
    int centerX = 0; ///< Thousandths of the width, 0 to 1000.
    int centerY = 0; ///< Thousandths of the height from the first stored row, 0 to 1000.
    int radius = 0;  ///< Thousandths of the diagonal, 0 to 1000.
    int twist = 0;   ///< -200 to 200: up to half a turn at the centre, clockwise on the screen when positive.
    int exponent = 0; ///< 1 to 100: how fast the turn falls off towards the rim.
    bool moveHorizontally = false;
    bool moveVertically = false;
    bool clampToOutputPosition = false; ///< A coordinate that leaves the source stays the pixel's own.
    PackedColour fillColor = {};

    bool operator==(const SwirlSettings&) const = default;
};
using CSwirlParams = FilterParams<SwirlSettings>;

/// Turns the pixels of a disc about its centre, the further the nearer they are to it.
class CSwirl final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Swirl,
        .nameStringId = 8169,
        .alphaHandling = AlphaHandling::FilterPlane,
        .banding = Banding::WholeSource,
    };

    CSwirl() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
