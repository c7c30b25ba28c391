#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct RGBSettings {
    int redGain = 0; ///< In percent, like the other two: -100 removes the channel, 100 doubles it.
    int greenGain = 0;
    int blueGain = 0;

    bool operator==(const RGBSettings&) const = default;
};
using CRGBParams = FilterParams<RGBSettings>;

/// Scales each colour channel. Run converts a 64-bit source to 24 bits; RunBasic takes one at its own depth.
class CRGB final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::RGB,
        .nameStringId = 8163,
        .banding = Banding::OwnRows,
    };

    CRGB() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
