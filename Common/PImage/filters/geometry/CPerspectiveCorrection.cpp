/*
 * Warps a picture so that its corners land on four given points, by mapping every result pixel
 * back into the source. RunBasic scales the points to the reference rectangle, turns away shapes
 * that cannot be warped, and has ComputeProjection build the inverse mapping. WarpRows applies
 * that mapping between the offsets worked out by FrameOf, and WarpInto samples the source at the
 * positions it yields. The corners have y running upwards, but the unit square they are mapped
 * back to runs down from the picture's top.
 */
#include "Common/PImage/filters/geometry/CPerspectiveCorrection.h"

#include "Common/PImage/filters/geometry/Warp.h"

#include <numbers>

using namespace geometry;

namespace {

/// The corners in units of the reference's size, with y running upwards.
using Corners = std::array<Position, 4>;

/// A 3 × 3 matrix, by rows.
using Projection = std::array<double, 9>;

double Span(int from, int to)
{
    // Converted before subtracting, so that coordinates far apart cannot overflow an int.
    return static_cast<double>(to) - from;
}

Corners Normalised(const Quadrilateral& points, const Rect& reference)
{
    const double width = Span(reference.left, reference.right);
    const double height = Span(reference.top, reference.bottom);
    Corners corners;
    std::ranges::transform(points, corners.begin(), [=](Point point) {
        // With a reference 100 wide and 200 high, the point (25, 50) becomes (0.25, 0.75).
        return Position{point.x * (1 / width), -((point.y - height) * (1 / height))};
    });
    return corners;
}

/// Catches a reflex corner, but lets crossed sides through.
bool IsConvex(const Corners& corners)
{
    // The float value lies slightly above pi, so atan2 alone never reaches it. Only a corner
    // marked as reversed can fail, which it does when the slope does not fall from one side to the
    // next.
    constexpr double kPi = std::numbers::pi_v<float>;
    constexpr double kVerticalSlope = 1000;
    const auto slope = [](Position from, Position to) {
        return from.x == to.x ? kVerticalSlope : (to.y - from.y) / (to.x - from.x);
    };
    const auto belowHalfTurn = [](double before, double after, bool reversed) {
        // This is the angle between two slopes, from the tangent of a difference. After a level
        // top side, a right side of slope -5 gives -1.37 + 3.14 = 1.77 and passes; one that rises
        // to the right with slope 1 gives 0.79 + 3.14 = 3.93 and fails.
        return std::atan2(after - before, after * before + 1) + (reversed ? kPi : 0) < kPi;
    };

    const auto& [p0, p1, p2, p3] = corners;
    const double top = slope(p0, p1), right = slope(p1, p2), bottom = slope(p2, p3), left = slope(p3, p0);
    return belowHalfTurn(top, right, p1.x < p2.x) && belowHalfTurn(right, bottom, p2.x < p1.x) &&
           belowHalfTurn(bottom, left, p3.x > p0.x) && belowHalfTurn(left, top, p3.x < p0.x);
}

/// Three corners in a line leave no way back into the source. Whole coordinates tell that exactly.
bool IsDegenerate(const Quadrilateral& points)
{
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point a = points[k], b = points[(k + 1) % points.size()], c = points[(k + 2) % points.size()];
        // The cross product of the ways from a to b and from a to c is zero when the three lie in
        // a line, or when two of them coincide. For (0, 0), (50, 50) and (100, 100) both sides are
        // 5000. The index wraps round, so the four turns cover every choice of three corners.
        if (Span(a.x, b.x) * Span(a.y, c.y) == Span(a.y, b.y) * Span(a.x, c.x))
            return true;
    }
    return false;
}

/// Heckbert's mapping of the unit square onto the corners, inverted up to scale.
Projection ComputeProjection(const Corners& corners)
{
    const auto& [p0, p1, p2, p3] = corners;
    const double sumX = p0.x - p1.x + p2.x - p3.x, sumY = p0.y - p1.y + p2.y - p3.y;
    const double dx1 = p1.x - p2.x, dx2 = p3.x - p2.x;
    const double dy1 = p1.y - p2.y, dy2 = p3.y - p2.y;

    // The divisor is zero when p1, p2 and p3 lie in a line, so IsDegenerate has to be asked first.
    const double q = 1 / (dy2 * dx1 - dy1 * dx2);
    const double g = (dy2 * sumX - sumY * dx2) * q, h = (sumY * dx1 - dy1 * sumX) * q;
    const double a = p1.x - p0.x + g * p1.x, b = p3.x - p0.x + h * p3.x, c = p0.x;
    const double d = p1.y - p0.y + g * p1.y, e = p3.y - p0.y + h * p3.y, f = p0.y;
    // The inverse is left undivided by the determinant, because WarpRows divides by the third row
    // and any common factor cancels there. For a parallelogram both sums are 0, hence g and h too,
    // and the mapping is affine.
    return {e - f * h,     c * h - b,     b * f - c * e, //
            f * g - d,     a - c * g,     c * d - a * f, //
            d * h - e * g, b * g - a * h, a * e - b * d};
}

Size ResultSize(const PerspectiveCorrectionSettings& settings, Size source)
{
    if (settings.hasRects)
        return SizeOf(settings.outputRect);
    // An output size counts only when both its sides are set; otherwise the result is as large as
    // the source.
    return settings.outputSize.width != 0 && settings.outputSize.height != 0 ? settings.outputSize : source;
}

struct Frame {
    double width; ///< Of the canvas that the unit square stands for.
    double height;
    Position window;  ///< The result's first pixel in the canvas.
    Position topLeft; ///< The canvas's top left corner in the source.
};

Frame FrameOf(const PerspectiveCorrectionSettings& settings, Size source, Size result)
{
    if (!settings.hasRects) {
        const double width = source.width, height = source.height;
        // Rows count from the bottom, so this offset aligns the tops. With a source of 100 rows
        // and a result of 80, the result's row 0 is canvas row 20.
        return {width, height, {0, height - result.height}, {0, height}};
    }
    const Rect& reference = settings.referenceRect;
    const double height = Span(reference.top, reference.bottom);
    return {Span(reference.left, reference.right),
            height,
            {Span(0, settings.outputRect.left), height - settings.outputRect.bottom},
            {Span(settings.sourcePlacement.left, 0), Span(0, settings.sourcePlacement.bottom)}};
}

/// Positions are truncated, so an error in the last place would otherwise move a pixel that should stay.
double Snapped(double coordinate)
{
    constexpr double kTolerance = 1e-9;
    const double whole = KRTCore::RoundHalfEven(coordinate);
    // A coordinate of 41.9999999999 becomes 42, where truncation would have picked pixel 41.
    return std::abs(coordinate - whole) <= kTolerance ? whole : coordinate;
}

auto WarpRows(const Projection& g, const Frame& frame)
{
    return PixelByPixel([=](Position pixel) {
        const double u = (pixel.x + frame.window.x) / frame.width;
        const double v = (pixel.y + frame.window.y) / frame.height;
        const double w = 1 / (u * g[6] + v * g[7] + g[8]);
        // The projection's second row measures down from the top, hence the subtraction from
        // topLeft.y, which turns it back into a row in storage order.
        return Position{Snapped((u * g[0] + v * g[1] + g[2]) * w * frame.width + frame.topLeft.x),
                        Snapped(frame.topLeft.y - (u * g[3] + v * g[4] + g[5]) * w * frame.height)};
    });
}

} // namespace

CDIBPtr CPerspectiveCorrection::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = Accept<CPerspectiveCorrectionParams>(*this, source, params);
    if (!settings || !settings->corners || settings->referenceRect.IsEmpty())
        return {};

    const Corners corners = Normalised(*settings->corners, settings->referenceRect);
    // The copy keeps the source's size, whatever output size was asked for.
    if (!settings->forceWarp && !IsConvex(corners))
        return CloneDIB(source);
    // Forcing the warp lets a reflex corner through, but not three corners in a line, which give
    // an empty result.
    if (IsDegenerate(*settings->corners))
        return {};

    const Size size = ResultSize(*settings, source->GetSize());
    const Sampling sampling = {
        .interpolation = settings->interpolation,
        .fill = {settings->fillColor, settings->transparentFill},
        .clampToOutputPosition = settings->clampToOutputPosition,
        .edgeMode = EdgeModeFor(settings->blendEdgesWithFill, settings->clampToOutputPosition),
        .skipTransparentTaps = settings->skipTransparentTaps,
    };
    const auto reportPercent = [&progress = settings->progress, size](int row) {
        // Row 49 of 200 hands At the share 0.25, and the last row hands it 1.
        return progress.Report(KRTCore::RoundHalfAway(progress.At((row + 1.0) / size.height) * 100), 100);
    };
    return WarpInto(source, NewDIBLike(source, size), sampling,
                    WarpRows(ComputeProjection(corners), FrameOf(*settings, source->GetSize(), size)),
                    reportPercent);
}
