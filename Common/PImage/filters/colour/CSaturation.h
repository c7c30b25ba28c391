#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct SaturationSettings {
    int change = 0; ///< In percent: -100 leaves grey, 100 doubles the colour.

    bool operator==(const SaturationSettings&) const = default;
};
using CSaturationParams = FilterParams<SaturationSettings>;

/// Moves every colour towards or away from the grey of its luminance.
class CSaturation final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Saturation,
        .nameStringId = 8165,
        .formats = {PF_BGR24, PF_RGBA64},
        .handlesAlpha = false,
        .banding = Banding::OwnRows,
    };

    CSaturation() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
