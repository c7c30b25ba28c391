/*
 * Replaces a pixel's three colours by one grey, a percentage mix of them plus a constant.
 */
#include "Common/PImage/filters/colour/CChannelMixer.h"

#include "Common/PImage/framework/FilterFrame.h"

CDIBPtr CChannelMixer::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CChannelMixerParams>(params);
    if (!settings)
        return {};

    const double red = settings->redWeight * 0.01;
    const double green = settings->greenWeight * 0.01;
    const double blue = settings->blueWeight * 0.01;
    const double constant = settings->constant;
    return MapPixels<Bgr24, Bgra32, Rgba64>(source, *settings, [=](auto pixel) {
        using Sample = decltype(pixel.r);
        constexpr double kStepsPerLevel = sizeof(Sample) == 1 ? 1 : 256;
        // The 0.5 rounds the mix before the constant is added. Half of a red of 101 is 50.5 and
        // gives 51; a constant of 10 then adds 10, or 2560 in 16-bit samples.
        const int mix = KRTCore::Truncate((pixel.b * blue + pixel.r * red) + (pixel.g * green + 0.5));
        const auto grey = KRTCore::Truncate<Sample>(mix + constant * kStepsPerLevel);
        return WithColour(pixel, grey, grey, grey);
    });
}
