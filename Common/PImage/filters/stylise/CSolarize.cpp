/*
 * Inverts the pixels whose mean lies strictly on one side of the threshold; a mean equal to it
 * leaves the pixel alone in either mode.
 */
#include "Common/PImage/filters/stylise/CSolarize.h"

#include "Common/PImage/framework/FilterFrame.h"

CDIBPtr CSolarize::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CSolarizeParams>(params);
    if (!settings)
        return {};

    const int threshold = std::clamp(settings->threshold, 0, 255);
    const bool invertAbove = settings->invertAbove;
    return MapPixels<Bgr24>(source, *settings, [=](Bgr24::Pixel pixel) {
        const int mean = (pixel.b + pixel.g + pixel.r) / 3;
        // XOR with 255 turns a channel v into 255 - v, so 200 becomes 55, and XOR with 0 keeps it.
        const int flip = (invertAbove ? mean > threshold : mean < threshold) ? Bgr24::kMax : 0;
        return MakePixel<Bgr24>(pixel.r ^ flip, pixel.g ^ flip, pixel.b ^ flip);
    });
}
