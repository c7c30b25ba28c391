/*
 * Copies the pixels inside a centred circle, paints those well outside it in the fill colour and
 * blends the ring between. The circle is derived from the size of the whole picture, so a band
 * needs the full source and whole-picture row numbers, although it renders only the rows it is
 * given.
 */
#include "Common/PImage/filters/stylise/CAntialiasAroundCircle.h"

#include "Common/PImage/framework/FilterFrame.h"

#include <cmath>
#include <cstdlib>

namespace {

Bgr24::Pixel Mixed(Bgr24::Pixel pixel, Bgr24::Pixel fill, double cover)
{
    // The cover is the fill's share: at a distance of 100.25 from the centre of a circle of radius
    // 100 it is 0.25, so a value of 200 over a fill of 0 becomes 150.
    const auto mix = [cover](int value, int fillValue) {
        return KRTCore::Truncate<std::uint8_t>(fillValue * cover + value * (1 - cover));
    };
    return {mix(pixel.b, fill.b), mix(pixel.g, fill.g), mix(pixel.r, fill.r)};
}

void FrameRow(const Bgr24::Pixel* in, Bgr24::Pixel* out, int y, Size size, Bgr24::Pixel fill)
{
    const double radius = std::min(size.width, size.height) * 10.0 / 21;
    const auto isOffCentre = [wholeRadius = KRTCore::Truncate(radius)](int position, int length) {
        return std::abs(position - length / 2) >= wholeRadius;
    };
    const double dy = y - size.height * 0.5;

    for (int x = 0; x < size.width; ++x) {
        // In a picture of 210 by 210 the radius is 100. A pixel 100 off in both directions is
        // about 141 away, beyond the rim's end at 101.
        if (isOffCentre(y, size.height) && isOffCentre(x, size.width)) {
            out[x] = fill; // The corners need no square root.
            continue;
        }
        const double dx = x - size.width * 0.5;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance <= radius)
            out[x] = in[x];
        else
            out[x] = distance >= radius + 1 ? fill : Mixed(in[x], fill, distance - radius);
    }
}

} // namespace

CDIBPtr CAntialiasAroundCircle::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CAntialiasAroundCircleParams>(params);
    if (!settings)
        return {};

    const Bgr24::Pixel fill = settings->fillColour.ToPixel();
    return RenderBand<Bgr24>(source, *settings, [&](auto in, auto out, KRTCore::Rows rows) {
        return KRTCore::ForEachRow(
            rows, [&](int y) { FrameRow(in[y], out[y], y, in.GetSize(), fill); },
            settings->progress.EachRow(in.Height()));
    });
}
