#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct EmbossSettings {
    int azimuth = 0;       ///< Of the light, in degrees.
    int elevation = 0;     ///< Of the light, in degrees.
    int depth = 0;         ///< How steep the relief is; at least 1.
    int restoreFormat = 0; ///< 1, and no other value, gives the result the source's format.

    bool operator==(const EmbossSettings&) const = default;
};
using CEmbossParams = FilterParams<EmbossSettings>;

/// Lights the picture as a relief whose height is its brightness. The result is 8-bit grey.
class CEmboss final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Emboss,
        .nameStringId = 8150,
        .banding = Banding::OwnRows,
        .bandOverlap = 3,
    };

    CEmboss() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
