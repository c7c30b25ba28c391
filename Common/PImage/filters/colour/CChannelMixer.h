#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct ChannelMixerSettings {
    int redWeight = 0; ///< In percent, like the other two.
    int blueWeight = 0;
    int greenWeight = 0;
    int constant = 0; ///< Added to the mix, in 8-bit levels at any depth.

    bool operator==(const ChannelMixerSettings&) const = default;
};
using CChannelMixerParams = FilterParams<ChannelMixerSettings>;

/// Turns the picture into greys that are a weighted sum of its channels.
class CChannelMixer final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::ChannelMixer,
        .nameStringId = 8139,
        .formats = {PF_BGR24, PF_BGRA32, PF_RGBA64},
    };

    CChannelMixer() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
