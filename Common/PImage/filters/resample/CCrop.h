#pragma once

#include "Common/PImage/framework/CImageFilter.h"

#include <array>
#include <optional>

/// Travels with a crop's settings. No filter reads it.
struct CropGeometry {
    Rect rect;
    std::array<int, 3> firstValues = {};
    std::array<int, 8> secondValues = {};
    std::array<float, 2> thirdValues = {};
    int fourthValue = 0;
    std::array<double, 2> lastValues = {};

    bool operator==(const CropGeometry&) const = default;
};

struct CropSettings {
    Rect cropRect; ///< The part to keep. The filter reads nothing else.
    Rect secondRect = {};
    bool firstCropFlag = false;
    bool secondCropFlag = false;
    std::optional<CropGeometry> geometry = {};

    /// The flags do not count.
    bool operator==(const CropSettings& other) const
    {
        return cropRect == other.cropRect && secondRect == other.secondRect && geometry == other.geometry;
    }
};
using CCropParams = FilterParams<CropSettings>;

/// Cuts a rectangle, which must lie inside it, out of a bitmap of any format. A destination is filled to its
/// own height from the rectangle's top line, whatever rows the run options name.
class CCrop final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Crop,
        .nameStringId = 8206,
        .formats = {PF_GREY1, PF_INDEXED1, PF_GREY4, PF_INDEXED4, PF_GREY8, PF_INDEXED8, PF_RGB555, PF_BGR24,
                    PF_BGRA32, PF_RGBA64, PF_GREY16},
        .alphaHandling = AlphaHandling::FilterPlane,
    };

    CCrop() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
