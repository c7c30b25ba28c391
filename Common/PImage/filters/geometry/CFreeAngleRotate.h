#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/filters/geometry/InterpolationMode.h"
#include "Common/PImage/framework/CImageFilter.h"

struct FreeAngleRotateSettings {
    double angleDegrees = 0; ///< Clockwise on the screen.
    InterpolationMode interpolation = InterpolationMode::Nearest;
    PackedColour fillColor = {};
    /// Bicubic taps beyond the source read the fill. With InterpolationMode::Bicubic itself, but with no
    /// other value, the picture also fades into the pixels around it.
    bool blendEdgesWithFill = false;
    bool transparentFill = false;
    bool hasCanvas = false;    ///< The source is a layer, and it is its canvas that turns.
    Rect sourcePlacement = {}; ///< In the canvas. Only the left and the bottom count.
    Size canvasSize = {};
    bool hasOutputRect = false;
    Rect outputRect = {}; ///< The part of the rotated box that is wanted.
    /// A bicubic sample that would touch a transparent pixel is the nearest pixel instead.
    bool skipTransparentTaps = false;

    bool operator==(const FreeAngleRotateSettings&) const = default;
};
using CFreeAngleRotateParams = FilterParams<FreeAngleRotateSettings>;

/// The box around a picture turned by an angle from -360 up to 360 degrees, in whole pixels.
[[nodiscard]] Size RotatedBounds(int width, int height, double angleDegrees);

/// Turns a picture about its centre. A destination may have any size, and is written whole.
class CFreeAngleRotate final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::FreeAngleRotate,
        .nameStringId = 8151,
        .formats = {PF_GREY8, PF_BGR24, PF_BGRA32, PF_RGBA64},
        .alphaHandling = AlphaHandling::FilterPlane,
    };

    CFreeAngleRotate() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;

    /// The box around the source, whatever the canvas and the window.
    [[nodiscard]] Size GetOutputSize(const CDIBPtr& source, const CFilterParams* params) const override;
};
