#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct HSLSettings {
    int hueShift = 0;        ///< In percent of a full turn.
    int saturationShift = 0; ///< In percent of the whole scale.
    int lightnessShift = 0;  ///< In percent of the whole scale.

    bool operator==(const HSLSettings&) const = default;
};
using CHSLParams = FilterParams<HSLSettings>;

/// Shifts hue, saturation and lightness. After a run without bands or conversion the object keeps its source
/// in those terms, so that trying other shifts on the same bitmap costs only the way back; whoever changes
/// that bitmap's pixels clears the caches.
class CHSL final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::HSL,
        .nameStringId = 8153,
        .formats = {PF_BGR24, PF_RGBA64},
        .banding = Banding::OwnRows,
    };

    CHSL() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
