#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/filters/geometry/InterpolationMode.h"
#include "Common/PImage/framework/CImageFilter.h"

#include <array>

/// Top left, top right, bottom right, bottom left. Lines count from the top of the picture.
using Quadrilateral = std::array<Point, 4>;

struct PerspectiveCorrectionSettings {
    const Quadrilateral* corners = nullptr; ///< Where the picture's corners land. Not owned.
    /// A coordinate that leaves the source becomes the output pixel's own, and nothing is filled.
    bool clampToOutputPosition = false;
    bool transparentFill = false;
    bool blendEdgesWithFill = false; ///< A bicubic picture fades into the fill.
    PackedColour fillColor = {};
    InterpolationMode interpolation = InterpolationMode::Nearest;
    Rect referenceRect = {}; ///< The corners are measured against its size.
    Size outputSize = {};    ///< The source's size is taken when a side is 0.
    /// The source is a layer in a canvas of the reference's size, and the result a window of that canvas.
    bool hasRects = false;
    Rect sourcePlacement = {}; ///< Only the left and the bottom count.
    Rect outputRect = {};
    bool forceWarp = false; ///< Otherwise corners that are not convex give a copy of the source.
    /// A bicubic sample that would touch a transparent pixel is the nearest pixel instead.
    bool skipTransparentTaps = false;

    bool operator==(const PerspectiveCorrectionSettings&) const = default;
};
using CPerspectiveCorrectionParams = FilterParams<PerspectiveCorrectionSettings>;

/// Moves the four corners of a picture, keeping straight lines straight. It always makes its own result.
class CPerspectiveCorrection final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::PerspectiveCorrection,
        .nameStringId = 8157,
        .formats = {PF_GREY8, PF_BGR24, PF_BGRA32, PF_RGBA64},
        .alphaHandling = AlphaHandling::FilterPlane,
    };

    CPerspectiveCorrection() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
