#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct CrosshatchSettings {
    bool operator==(const CrosshatchSettings&) const = default;
};
using CCrosshatchParams = FilterParams<CrosshatchSettings>;

/// Gives edges a hatched echo with a fixed 5 × 5 kernel. A picture smaller than that fails.
/// It reads only the run options, so any parameter record will do.
class CCrosshatch final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Crosshatch,
        .nameStringId = 8144,
        .banding = Banding::OwnRows,
        .bandOverlap = 3,
    };

    CCrosshatch() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
    [[nodiscard]] int GetBandOverlap(int height, const CFilterParams* params) const override;
};
