#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct SplitToneSettings {
    int shadowHue = 0;        ///< In degrees from red. -360 is no hue, and pulls towards grey.
    int shadowSaturation = 0; ///< 100 mixes in three quarters of the tint.
    int highlightHue = 0;
    int highlightSaturation = 0;
    int balance = 0; ///< -50 leaves only the shadow tint, 50 only the highlight tint.

    bool operator==(const SplitToneSettings&) const = default;
};
using CSplitToneParams = FilterParams<SplitToneSettings>;

/// Tints the dark tones towards one hue and the light tones towards another. When both saturations are 0 the
/// result is the source itself.
class CSplitTone final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::SplitTone,
        .nameStringId = 8200,
        .formats = {PF_RGBA64, PF_BGR24},
    };

    CSplitTone() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
