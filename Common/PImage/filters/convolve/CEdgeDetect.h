#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct EdgeDetectSettings {
    bool operator==(const EdgeDetectSettings&) const = default;
};
using CEdgeDetectParams = FilterParams<EdgeDetectSettings>;

/// Shows by how much a pixel's eight neighbours together outshine it. The border is black, and a picture of
/// less than 3 × 3 pixels fails.
class CEdgeDetect final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {.nameStringId = 8196};

    CEdgeDetect() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
