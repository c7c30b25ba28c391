/*
 * Scales red, green and blue by separate gains, worked out once before the pixels are visited.
 */
#include "Common/PImage/filters/colour/CRGB.h"

#include "Common/PImage/framework/FilterFrame.h"

namespace {

float FactorOf(int gain)
{
    // A gain is a change in percent: -100 gives a factor of 0, 0 leaves the channel alone, and 50
    // gives 1.5, which takes a sample of 100 to 150.
    return gain * 0.01F + 1;
}

template <class Sample>
Sample Scaled(Sample value, float factor)
{
    return KRTCore::Truncate<Sample>(value * factor + 0.5F);
}

} // namespace

CDIBPtr CRGB::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CRGBParams>(params);
    if (!settings)
        return {};

    const float red = FactorOf(settings->redGain);
    const float green = FactorOf(settings->greenGain);
    const float blue = FactorOf(settings->blueGain);
    const auto scale = [=](auto pixel) {
        return WithColour(pixel, Scaled(pixel.r, red), Scaled(pixel.g, green), Scaled(pixel.b, blue));
    };
    return RenderLike<Bgr24, Rgba64>(source, [&](auto in, auto out) {
        return TransformPixels(in, out, scale, settings->progress.EachRow(in.Height(), 1));
    });
}
