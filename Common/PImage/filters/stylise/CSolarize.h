#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct SolarizeSettings {
    int threshold = 0;        ///< On the mean of the three channels, 0 to 255.
    bool invertAbove = false; ///< Inverts the brighter pixels instead of the darker ones.

    bool operator==(const SolarizeSettings&) const = default;
};
using CSolarizeParams = FilterParams<SolarizeSettings>;

/// Inverts the pixels on one side of a brightness threshold.
class CSolarize final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Solarize,
        .nameStringId = 8168,
        .banding = Banding::OwnRows,
    };

    CSolarize() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
