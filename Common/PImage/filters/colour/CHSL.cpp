/*
 * Adds fixed shifts to a picture's hue, saturation and lightness. The colours come from a cached
 * HSL table rather than from the pixels, which ShiftRow reads only to pass them to WithColour with
 * the new colour.
 */
#include "Common/PImage/filters/colour/CHSL.h"

#include "Common/PImage/framework/FilterFrame.h"

namespace {

Hsl Shifted(Hsl colour, Hsl shift)
{
    float hue = colour.hue;
    // A colour marked kNoHue keeps the mark. Other hues wrap by one turn, so 0.9 shifted by 0.3
    // becomes 0.2; this is enough for shifts of up to a full turn either way.
    if (hue != kNoHue) {
        hue += shift.hue;
        if (hue < 0)
            hue += 1;
        else if (hue > 1)
            hue -= 1;
    }
    return {hue, std::clamp(colour.saturation + shift.saturation, 0.0F, 1.0F),
            std::clamp(colour.lightness + shift.lightness, 0.0F, 1.0F)};
}

template <class Pixel>
void ShiftRow(const Pixel* in, const Hsl* colours, Pixel* out, int width, Hsl shift)
{
    for (int x = 0; x < width; ++x) {
        const auto [r, g, b] = HSLToRGB<decltype(Pixel::r)>(Shifted(colours[x], shift));
        out[x] = WithColour(in[x], r, g, b);
    }
}

} // namespace

CDIBPtr CHSL::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CHSLParams>(params);
    if (!settings)
        return {};

    const Hsl shift = {settings->hueShift * 0.01F, settings->saturationShift * 0.01F,
                       settings->lightnessShift * 0.01F};
    const auto held = HoldSource(source);
    return RenderLike<Bgr24, Rgba64>(source, [&]<class Layout>(auto in, PixelRows<Layout> out) {
        const Hsl* table = GetCachedHSLTable(settings->progress);
        const auto shiftRow = [&](int y) {
            // The table holds one entry a pixel, row after row without padding.
            const Hsl* colours = table + std::ptrdiff_t{y} * in.Width();
            KRTCore::Dispatch<ShiftRow<typename Layout::Pixel>>(in[y], colours, out[y], in.Width(), shift);
        };
        // Without a table no row is touched and the render reports failure.
        return table && KRTCore::ForEachRow(in.AllRows(), shiftRow, settings->progress.EachRow(in.Height()));
    });
}
