#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/framework/CImageFilter.h"

struct AntialiasAroundCircleSettings {
    PackedColour fillColour = {};

    bool operator==(const AntialiasAroundCircleSettings&) const = default;
};
using CAntialiasAroundCircleParams = FilterParams<AntialiasAroundCircleSettings>;

/// Keeps a circle in the middle of the picture and fills the rest, with a soft rim one pixel wide.
class CAntialiasAroundCircle final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::AntialiasAroundCircle,
        .nameStringId = 8136,
        .banding = Banding::WholeSource,
    };

    CAntialiasAroundCircle() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
