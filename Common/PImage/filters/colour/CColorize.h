#pragma once

#include "Common/PImage/framework/CImageFilter.h"

struct ColorizeSettings {
    int hue = 0;        ///< In percent of a full turn.
    int saturation = 0; ///< In percent.

    bool operator==(const ColorizeSettings&) const = default;
};
using CColorizeParams = FilterParams<ColorizeSettings>;

/// Paints the picture in the shades of one hue. The result is 24-bit colour, of a grey source too.
class CColorize final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Colorize,
        .nameStringId = 8141,
        .formats = {PF_GREY8, PF_BGR24},
        .banding = Banding::OwnRows,
    };

    CColorize() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
