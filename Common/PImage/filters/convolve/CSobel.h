#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct SobelSettings {
    bool operator==(const SobelSettings&) const = default;
};
using CSobelParams = FilterParams<SobelSettings>;

/// Replaces each channel by the stronger of its horizontal and vertical gradients. The border is black.
/// It reads only the run options, so any parameter record will do.
class CSobel final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Sobel,
        .nameStringId = 8167,
        .banding = Banding::WholeSource,
    };

    CSobel() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
