/*
 * Resizes 8-bit grey by copying one source pixel, picked by row and by column, to each target
 * pixel.
 */
#include "Common/PImage/filters/resample/NearestResampler.h"

#include "Common/PImage/core/Render.h"

#include <algorithm>
#include <vector>

namespace Resample {
namespace {

int NearestLine(int position, int sourceSize, int targetSize)
{
    const double ratio = static_cast<double>(sourceSize) / targetSize;
    // Halves round to even, and the last positions can round past the end: from 4 to 8, position 7
    // gives 3.5, then 4, which is limited to 3.
    return std::min(KRTCore::RoundHalfEven(static_cast<float>(position * ratio)), sourceSize - 1);
}

} // namespace

CDIBPtr ResampleNearestGrey(const CDIBPtr& source, Size size, const KRTCore::Progress& progress)
{
    return RenderInto<Grey8>(source, NewDIB(size, PF_GREY8), [&](auto in, auto out) {
        // The choice of columns is the same for every row, so it is worked out once.
        std::vector<int> columns(size.width);
        for (int x = 0; x < size.width; ++x)
            columns[x] = NearestLine(x, in.Width(), size.width);

        return KRTCore::ForEachRow(
            out.AllRows(),
            [&](int y) {
                const Grey8::Pixel* from = in[NearestLine(y, in.Height(), size.height)];
                std::ranges::transform(columns, out[y], [from](int x) { return from[x]; });
            },
            progress.EveryTenthRow(size.height, 1));
    });
}

} // namespace Resample
