#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct ThresholdSettings {
    int threshold = 0;       ///< On the mean of the colour channels; the threshold itself turns black.
    bool keepColour = false; ///< Brighter pixels stay as they are instead of turning white.

    bool operator==(const ThresholdSettings&) const = default;
};
using CThresholdParams = FilterParams<ThresholdSettings>;

/// Turns the pixels up to a brightness black, and the others white.
class CThreshold final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Threshold,
        .nameStringId = 8170,
        .formats = {PF_BGR24, PF_BGRA32, PF_GREY8},
    };

    CThreshold() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
