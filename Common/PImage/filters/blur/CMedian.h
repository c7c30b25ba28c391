#pragma once

#include "Common/PImage/framework/CImageFilter.h"

/// Which of the eight neighbours count beside the pixel itself.
enum class MedianShape {
    Square,   ///< All of them.
    Cross,    ///< The four that share an edge with it.
    Diagonal, ///< The four that share a corner with it.
};

struct MedianSettings {
    MedianShape shape = MedianShape::Square;

    bool operator==(const MedianSettings&) const = default;
};
using CMedianParams = FilterParams<MedianSettings>;

/// Replaces each colour sample by the median of those around it that lie inside the picture; of an even
/// number, by the lower of the middle two. Alpha is kept.
class CMedian final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Median,
        .nameStringId = 8155,
        .formats = {PF_GREY8, PF_GREY16, PF_BGR24, PF_RGBA64},
        .banding = Banding::WholeSource,
    };

    CMedian() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
