/*
 * Moves a plane towards its hybrid median, row by row. BlendPlane gathers the five rows around y,
 * and BlendRow takes the median at each pixel and mixes it with the original. The result goes to a
 * new bitmap because later rows still need the unfiltered samples of earlier ones.
 */
#include "Common/PImage/filters/denoise/MedianBlend.h"

#include "Common/PImage/filters/denoise/FixedBlend.h"
#include "Common/PImage/filters/denoise/HybridMedian.h"
#include "Common/PImage/filters/denoise/RenderSamples.h"

namespace denoise {
namespace {

constexpr int kReach = 2;

Five<int> Around(int centre)
{
    return {centre - 2, centre - 1, centre, centre + 1, centre + 2};
}

// Index 0 of 10 gives 0, 0, 0, 1, 2; a count of 1 gives five zeros.
Five<int> ClampedAround(int centre, int count)
{
    Five<int> indices = Around(centre);
    for (int& index : indices)
        index = std::clamp(index, 0, count - 1);
    return indices;
}

template <class Sample>
void BlendRow(Five<const Sample*> rows, Sample* __restrict out, int width, FixedBlend blend)
{
    const auto blendAt = [&](const Five<int>& x) { return blend(HybridMedian(rows, x), rows[2][x[2]]); };
    for (int x = kReach; x < width - kReach; ++x)
        out[x] = blendAt(Around(x));
    // The loop above leaves out two pixels at either end, whose indices need clamping. In a narrow
    // row the ends overlap, and a pixel is written twice with the same value: a width of 3 visits
    // 0, 2, 1 and 1.
    for (int margin = 0; margin < std::min(kReach, width); ++margin) {
        for (const int x : {margin, width - 1 - margin})
            out[x] = blendAt(ClampedAround(x, width));
    }
}

template <class Layout>
bool BlendPlane(PixelRows<const Layout> in, PixelRows<Layout> out, FixedBlend blend,
                const KRTCore::Progress& progress)
{
    using Sample = typename Layout::Sample;
    const auto blendRow = [&](int y) {
        Five<const Sample*> rows;
        std::ranges::transform(ClampedAround(y, in.Height()), rows.begin(), [&](int row) { return in[row]; });
        KRTCore::Dispatch<BlendRow<Sample>>(rows, out[y], in.Width(), blend);
    };
    return KRTCore::ForEachRow(in.AllRows(), blendRow, progress.PercentAfterEachRow(in.Height()));
}

} // namespace

CDIBPtr HybridMedianBlend(const CDIBPtr& plane, double weight, const KRTCore::Progress& progress)
{
    return RenderSamples<Grey8, Grey16>(plane, NewDIBLike(plane), [&](auto in, auto out) {
        return BlendPlane(in, out, FixedBlend(weight), progress);
    });
}

} // namespace denoise
