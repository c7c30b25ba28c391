/*
 * Declares the posterizing filter and its settings record. An output pixel depends on its own
 * source pixel alone, so the traits let the base class run the filter in bands.
 */
#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct PosterizeSettings {
    int levels = 0; ///< 2 to 255.

    bool operator==(const PosterizeSettings&) const = default;
};
using CPosterizeParams = FilterParams<PosterizeSettings>;

/// Reduces each channel to a few levels.
class CPosterize final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Posterize,
        .nameStringId = 8158,
        .banding = Banding::OwnRows,
    };

    CPosterize() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
