/*
 * Turns a picture by mapping every pixel of the result back into the source and sampling there.
 * RotatedBounds gives the box around the turned canvas, FrameOf places source and result window,
 * and RotateRows builds the mapping from both. Rectangles count rows from the top while pixels
 * count them in storage order from the bottom, so vertical offsets are flipped on the way.
 */
#include "Common/PImage/filters/geometry/CFreeAngleRotate.h"

#include "Common/PImage/filters/geometry/Warp.h"

using namespace geometry;

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
/// The mapping has a coarser factor than the bounds.
constexpr double kMappingRadiansPerDegree = 0.0174532925;

int WholePixels(double extent)
{
    // A right angle's sine or cosine misses 0 by a little, which must not cost a row.
    constexpr double kTolerance = 1e-6;
    // Without the tolerance, an extent of 99.9999999 would be cut to 99 instead of 100. The
    // absolute value serves angles from 180 up to 270, where sine and cosine are both negative.
    return KRTCore::Truncate(std::abs(extent) + kTolerance);
}

/// Where the source lies in the canvas, and the result in the box around the turned canvas.
struct Frame {
    Size canvas;
    Rect placement;
    Size box;
    Rect window;
};

Frame FrameOf(const FreeAngleRotateSettings& settings, Size source)
{
    const Size canvas = settings.hasCanvas ? settings.canvasSize : source;
    // The box is that of the canvas, which may be larger than the source layer. Without a canvas
    // the source is its own, placed at 0, 0.
    const Size box = RotatedBounds(canvas.width, canvas.height, settings.angleDegrees);
    return {canvas, settings.hasCanvas ? settings.sourcePlacement : Rect{0, 0, canvas.width, canvas.height},
            box, settings.hasOutputRect ? settings.outputRect : Rect{0, 0, box.width, box.height}};
}

/// All in single precision.
auto RotateRows(const Frame& frame, double angleDegrees)
{
    // Rounded from double precision, these are the same with every mathematics library.
    const double theta = -static_cast<float>(angleDegrees * kMappingRadiansPerDegree);
    const auto sine = static_cast<float>(std::sin(theta));
    const auto cosine = static_cast<float>(std::cos(theta));

    const auto half = [](int extent) { return static_cast<float>(extent) * 0.5F; };
    const float centreX = half(frame.canvas.width), centreY = half(frame.canvas.height);
    const auto sourceLeft = static_cast<float>(frame.placement.left);
    // Widened before subtracting so that the difference cannot overflow. In a canvas 100 rows
    // high, a layer whose bottom is 80 has its first stored row at canvas row 20.
    const auto sourceBottom = static_cast<float>(std::int64_t{frame.canvas.height} - frame.placement.bottom);
    const float windowLeft = static_cast<float>(frame.window.left) - half(frame.box.width);
    const double windowBottom = static_cast<double>(frame.box.height) - frame.window.bottom;
    const float boxCentreY = half(frame.box.height);

    return PixelByPixel([=](Position pixel) {
        const float x = windowLeft + static_cast<float>(pixel.x);
        const float y = static_cast<float>(windowBottom + pixel.y) - boxCentreY;
        // The offset from the box's centre is turned backwards, then moved to the canvas's centre
        // and into the source. At 90 degrees sine is -1, so a pixel 10 to the right of the centre
        // reads 10 rows above it. The grouping of the sums decides how they round in single
        // precision, and with it which pixel is read near a boundary.
        return Position{((cosine * x + centreX) + sine * y) - sourceLeft,
                        ((cosine * y + centreY) - sine * x) - sourceBottom};
    });
}

} // namespace

Size RotatedBounds(int width, int height, double angleDegrees)
{
    // Folded so that sine and cosine have the same sign.
    double angle = angleDegrees >= 0 ? angleDegrees : angleDegrees + 360;
    // Here 120 becomes 60, and -30, already raised to 330, becomes 30, while 200 stays as it is.
    // With opposite signs the two terms of each sum would cancel instead of adding up to the box.
    if (angle > 90 && angle < 180)
        angle = 180 - angle;
    else if (angle >= 270)
        angle = 360 - angle;

    const double sine = std::sin(angle * kRadiansPerDegree);
    const double cosine = std::cos(angle * kRadiansPerDegree);
    return {WholePixels(cosine * width + sine * height), WholePixels(cosine * height + sine * width)};
}

Size CFreeAngleRotate::GetOutputSize(const CDIBPtr& source, const CFilterParams* params) const
{
    const auto* settings = ParamsAs<CFreeAngleRotateParams>(params);
    if (!source || !settings)
        return {};
    return RotatedBounds(source->GetWidth(), source->GetHeight(), settings->angleDegrees);
}

CDIBPtr CFreeAngleRotate::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = Accept<CFreeAngleRotateParams>(*this, source, params);
    if (!settings)
        return {};

    const Frame frame = FrameOf(*settings, source->GetSize());
    // A destination handed in by the caller may differ in size from the window, which is why the
    // progress below counts the target's rows.
    const CDIBPtr target = DestinationOrNew(source, *settings, SizeOf(frame.window));
    if (!target)
        return {};

    // Everything but plain Bicubic gets a hard outline; that mode alone lets the picture fade into
    // its surroundings.
    const Sampling sampling = {
        .interpolation = settings->interpolation,
        .fill = {settings->fillColor, settings->transparentFill},
        .edgeMode = settings->blendEdgesWithFill ? EdgeMode::Fill : EdgeMode::Clamp,
        .hardOutline = settings->interpolation != InterpolationMode::Bicubic,
        .skipTransparentTaps = settings->skipTransparentTaps,
        .pixelChoice = PixelChoice::Rounded,
    };
    return WarpInto(source, target, sampling, RotateRows(frame, settings->angleDegrees),
                    settings->progress.EachRow(target->GetHeight(), 1));
}
