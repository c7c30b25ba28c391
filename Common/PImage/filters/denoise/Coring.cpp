/*
 * Shrinks the small details of a band through a table with one entry for each sample value, built
 * before the pixels are visited.
 */
#include "Common/PImage/filters/denoise/Coring.h"

#include "Common/PImage/filters/denoise/CLaplacianPyramid.h"
#include "Common/PImage/filters/denoise/RenderSamples.h"

#include <numeric>

namespace denoise {
namespace {

/// What becomes of every sample value.
template <class Layout, class Sample = typename Layout::Sample>
std::vector<Sample> CoringTable(double threshold, double weight)
{
    constexpr int kBias = CLaplacianPyramid::kBias<Layout>;
    constexpr std::int64_t kUnit = (Layout::kMax + 1) / 256;
    const std::int64_t limit = KRTCore::Truncate(threshold + 0.5) * kUnit;

    std::vector<Sample> table(Layout::kMax + 1);
    std::iota(table.begin(), table.end(), 0);
    for (Sample& sample : table) {
        const std::int64_t detail = sample - kBias;
        // This also keeps the division below from meeting zero: a threshold under 0.5 rounds to a
        // limit of 0, which no detail falls short of.
        if (std::abs(detail) >= limit)
            continue;
        // With a limit of 10 and a weight of 0.5, the 8-bit sample 132 has detail 5, which shrinks
        // to (25 + 5) / 10 = 3; mixing 130 with 132 then stores 131.
        const std::int64_t shrunk = (detail * detail + limit / 2) / limit;
        const auto cored = static_cast<double>(detail >= 0 ? kBias + shrunk : kBias - shrunk);
        sample = KRTCore::Truncate<Sample>(weight * cored + (1 - weight) * sample);
    }
    return table;
}

} // namespace

bool CoreDetailBand(const CDIBPtr& band, double threshold, double weight)
{
    const bool wanted = threshold > 0 && weight > 0; // False for NaN.
    if (!wanted)
        return true;

    const auto pass = [&]<class Layout>(PixelRows<const Layout> in, PixelRows<Layout> out) {
        const auto table = CoringTable<Layout>(threshold, weight);
        return TransformPixels(in, out, [cored = table.data()](auto sample) { return cored[sample]; });
    };
    return RenderSamples<Grey8, Grey16>(band, band, pass) != nullptr;
}

} // namespace denoise
