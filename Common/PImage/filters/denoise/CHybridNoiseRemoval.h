#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct HybridNoiseRemovalSettings {
    int radius = 0;                 ///< Twice the distance of the widest median. Not negative.
    double luminanceStrength = 0.0; ///< Scales the largest change to a grey or Y sample; 0 allows none.
    double colorStrength = 0.0;     ///< The same for Cb and Cr.

    bool operator==(const HybridNoiseRemovalSettings&) const = default;
};
using CHybridNoiseRemovalParams = FilterParams<HybridNoiseRemovalSettings>;

/// Removes specks and fine noise. A sample becomes its hybrid median at the widest of four distances at which
/// that changes it, but only a little; the narrower the distance, the larger the change that is allowed.
/// Without automatic conversion it also takes 8-bit and 16-bit grey, and 8-bit indices.
class CHybridNoiseRemoval final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::HybridNoiseRemoval,
        .nameStringId = 8154,
        .formats = {PF_BGR24, PF_RGBA64},
        .handlesAlpha = false,
        .banding = Banding::OwnRows,
    };

    CHybridNoiseRemoval() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
    [[nodiscard]] int GetBandOverlap(int height, const CFilterParams* params) const override;
};
