/*
 * Posterizes through a table: StaircaseOf works out the output for the 256 channel values once,
 * and RunBasic looks up red, green and blue in it independently.
 */
#include "Common/PImage/filters/stylise/CPosterize.h"

#include "Common/PImage/framework/FilterFrame.h"

namespace {

using Staircase = std::array<std::uint8_t, 256>;

/// A stair is a little longer than 256 / levels, so that with many levels fewer stairs fit than were asked
/// for.
Staircase StaircaseOf(int levels)
{
    const float step = 256.0F / levels;
    const float rise = 256.0F / (levels - 1);

    Staircase staircase;
    std::uint8_t stair = 0;
    int run = 0;
    for (int value = 0; value <= Bgr24::kMax; ++value) {
        // At 4 levels step is 64, so the first stair covers 0 to 64. Value 65 starts the next at
        // 65 / 64 * 85.33, cut to 86, and 131 the one after at 174.
        if (run++ > step) {
            stair = KRTCore::Truncate<std::uint8_t>(value / step * rise);
            run = 0;
        }
        staircase[value] = stair;
    }
    return staircase;
}

} // namespace

CDIBPtr CPosterize::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CPosterizeParams>(params);
    if (!settings)
        return {};

    // The lower bound of 2 keeps the divisor levels - 1 above zero.
    const Staircase staircase = StaircaseOf(std::clamp(settings->levels, 2, 255));
    return MapPixels<Bgr24>(source, *settings, [&staircase](Bgr24::Pixel pixel) {
        return MakePixel<Bgr24>(staircase[pixel.r], staircase[pixel.g], staircase[pixel.b]);
    });
}
