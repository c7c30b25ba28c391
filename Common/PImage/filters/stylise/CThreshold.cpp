/*
 * Compares the mean of each pixel with a threshold and writes the outcome into a new bitmap of the
 * source's size and format. One generic lambda serves grey and colour pixels alike.
 */
#include "Common/PImage/filters/stylise/CThreshold.h"

#include "Common/PImage/framework/FilterFrame.h"

namespace {

/// Reports a whole percentage of the caller's scale after every tenth row.
auto PercentEveryTenthRow(const KRTCore::Progress& progress, int height)
{
    const std::int64_t start = KRTCore::Truncate(progress.start * 100);
    const auto span = static_cast<float>(KRTCore::Truncate(progress.end * 100) - start);
    return [=](int row) {
        // With a scale from 0.25 to 0.75, start is 25 and span 50. Row 50 of 200 has risen 12.5,
        // rounded to 13, and reports 38.
        const int risen = KRTCore::RoundHalfAway(static_cast<float>(row) / height * span);
        // The rows between answer true without asking, so a cancellation is noticed only at a row
        // divisible by ten.
        return row % 10 != 0 || progress.Report(KRTCore::Saturate<int>(start + risen), 100);
    };
}

} // namespace

CDIBPtr CThreshold::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CThresholdParams>(params);
    if (!settings || !source)
        return {};

    const int threshold = settings->threshold;
    const int whiten = settings->keepColour ? 0 : Grey8::kMax;
    const auto cut = [=]<class Pixel>(Pixel pixel) {
        // OR with 255 gives 255 whatever the value, and OR with 0 keeps it.
        const auto level = [=](int value, int mean) { return mean > threshold ? value | whiten : 0; };
        if constexpr (std::is_same_v<Pixel, Grey8::Pixel>) {
            return static_cast<Pixel>(level(pixel, pixel));
        } else {
            const int mean = (pixel.b + pixel.g + pixel.r) / 3;
            return WithColour(pixel, level(pixel.r, mean), level(pixel.g, mean), level(pixel.b, mean));
        }
    };
    // Not a bitmap like the source: under another palette, 0 and 255 need not be black and white.
    return RenderInto<Bgr24, Bgra32, Grey8>(
        source, NewDIB(source->GetSize(), source->GetFormat()), [&](auto in, auto out) {
            return TransformPixels(in, out, cut, PercentEveryTenthRow(settings->progress, in.Height()));
        });
}
