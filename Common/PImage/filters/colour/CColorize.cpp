/*
 * Colours a picture by its brightness alone. RunBasic first builds a ramp of 256 shades with one
 * hue and saturation, then replaces each pixel by the shade at its GreyLevel, so the HSL
 * conversion runs once a level and not once a pixel.
 */
#include "Common/PImage/filters/colour/CColorize.h"

#include "Common/PImage/core/Hsl.h"
#include "Common/PImage/framework/FilterFrame.h"

namespace {

constexpr int kLevels = 256;
using Ramp = std::array<Bgr24::Pixel, kLevels>;

Ramp RampOf(const ColorizeSettings& settings)
{
    Ramp ramp;
    for (int level = 0; level < kLevels; ++level) {
        const float lightness = static_cast<float>(level) / kLevels; // So the top is just short of white.
        const auto [r, g, b] = HSLToRGB8({settings.hue * 0.01F, settings.saturation * 0.01F, lightness});
        ramp[level] = MakePixel<Bgr24>(r, g, b);
    }
    return ramp;
}

unsigned GreyLevel(Grey8::Pixel pixel)
{
    return pixel;
}

unsigned GreyLevel(Bgr24::Pixel pixel)
{
    // The weights add up to 1000 and the 500 rounds, so white gives exactly 255 and the index
    // stays inside the ramp.
    return (299U * pixel.r + 587U * pixel.g + 114U * pixel.b + 500) / 1000;
}

} // namespace

CDIBPtr CColorize::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CColorizeParams>(params);
    if (!settings)
        return {};

    const Ramp ramp = RampOf(*settings);
    const auto colorize = [&ramp](auto pixel) { return ramp[GreyLevel(pixel)]; };
    return RenderAs<Bgr24, Grey8, Bgr24>(source, [&](auto in, auto out) {
        return TransformPixels(in, out, colorize, settings->progress.EachRow(in.Height()));
    });
}
