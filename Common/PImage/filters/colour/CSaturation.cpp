#include "Common/PImage/filters/colour/CSaturation.h"

#include "Common/PImage/framework/FilterFrame.h"

namespace {

/// Keeps the offset of a 16-bit pixel within an int. An 8-bit pixel needs no limit: its offset stays exact
/// for as long as the integer luminance sum fits 32 bits, and every conversion below saturates beyond that.
constexpr int kLargest16BitChange = 3'000'000;

/// The shares of the luminance, in 256ths.
constexpr int kRedShare = 79, kGreenShare = 156, kBlueShare = 21;

} // namespace

CDIBPtr CSaturation::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CSaturationParams>(params);
    if (!settings)
        return {};

    // Each channel is scaled by the gain, and an offset takes back what that did to the luminance. The
    // weights are whole 256ths, so their sums are exact in a double.
    const bool wide = source && source->Is16BitPerChannel();
    const int change =
        wide ? std::clamp(settings->change, -kLargest16BitChange, kLargest16BitChange) : settings->change;
    const double gain = change * 0.01 + 1;
    const auto weight = [gain](int share) { return KRTCore::Truncate((1 - gain) * share) / 256.0; };
    const double red = weight(kRedShare), green = weight(kGreenShare), blue = weight(kBlueShare);

    return MapPixels<Bgr24, Rgba64>(source, *settings, [=](auto pixel) {
        const int offset = KRTCore::Floor(red * pixel.r + green * pixel.g + blue * pixel.b);
        const auto scaled = [=]<class Sample>(Sample value) {
            return KRTCore::Truncate<Sample>(value * gain + offset);
        };
        return WithColour(pixel, scaled(pixel.r), scaled(pixel.g), scaled(pixel.b));
    });
}
