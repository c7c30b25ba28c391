/*
 * Computes two weighted differences over the 3 × 3 neighbourhood of each sample and stores the
 * larger magnitude. Rows are computed independently, reading the source and writing only to their
 * own row of the result, so a band can use the source rows next to it.
 */
#include "Common/PImage/filters/convolve/CSobel.h"

#include "Common/PImage/framework/FilterFrame.h"

#include <cstdlib>

namespace {

using std::uint8_t;

/// All of a row but its first and last pixel.
void SobelOfInner(const uint8_t* below, const uint8_t* row, const uint8_t* above, uint8_t* __restrict out,
                  int samples)
{
    const auto strength = [](int first, int middle, int last) {
        // With 8-bit samples the sum stays within 4 * 255 = 1020 either way, so 16 bits hold it.
        return std::abs(static_cast<std::int16_t>(first + 2 * middle + last));
    };
    for (int x = Bgr24::kChannels; x < samples - Bgr24::kChannels; ++x) {
        const int left = x - Bgr24::kChannels;
        const int right = x + Bgr24::kChannels;
        const int across =
            strength(below[right] - below[left], row[right] - row[left], above[right] - above[left]);
        const int up = strength(above[left] - below[left], above[x] - below[x], above[right] - below[right]);
        // A sharp step from 0 to 100 gives 400, which is stored as 255.
        out[x] = KRTCore::Saturate<uint8_t>(std::max(across, up));
    }
}

bool SobelEdges24(PixelRows<const Bgr24> in, PixelRows<Bgr24> out, KRTCore::Rows rows,
                  const KRTCore::Progress& progress)
{
    const auto sobelRow = [&](int y) {
        if (y == 0 || y == in.Height() - 1) {
            std::fill_n(out.Samples(y), in.SamplesPerRow(), 0);
            return;
        }
        KRTCore::Dispatch<SobelOfInner>(in.Samples(y - 1), in.Samples(y), in.Samples(y + 1), out.Samples(y),
                                        in.SamplesPerRow());
        // SobelOfInner leaves both end pixels unwritten.
        out[y][0] = out[y][in.Width() - 1] = {};
    };
    return KRTCore::ForEachRow(rows, sobelRow, progress.EveryTenthRow(in.Height()));
}

} // namespace

CDIBPtr CSobel::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    if (!params)
        return {};
    return RenderBand<Bgr24>(source, *params, [&](auto in, auto out, KRTCore::Rows rows) {
        return SobelEdges24(in, out, rows, params->progress);
    });
}
