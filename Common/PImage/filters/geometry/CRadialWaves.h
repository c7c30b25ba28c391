#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/framework/CImageFilter.h"

struct RadialWavesSettings {
    int centerX = 0;   ///< Thousandths of the width.
    int centerY = 0;   ///< Thousandths of the height, from the first stored row.
    int amplitude = 0; ///< In ten-thousandths of the distance from the centre.
    int waveCount = 0; ///< There are 500 waves less this many.
    int shading = 0;   ///< Levels of brightness at one diagonal from the centre.
    bool moveHorizontally = false;
    bool moveVertically = false;
    bool clampToOutputPosition = false; ///< A coordinate that leaves the source stays the pixel's own.
    PackedColour fillColor = {};

    bool operator==(const RadialWavesSettings&) const = default;
};
using CRadialWavesParams = FilterParams<RadialWavesSettings>;

/// Bends a picture into the shape of a star or a flower.
class CRadialWaves final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::RadialWaves,
        .nameStringId = 8161,
        .formats = {PF_BGR24, PF_BGRA32},
        .alphaHandling = AlphaHandling::FilterPlane,
    };

    CRadialWaves() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
