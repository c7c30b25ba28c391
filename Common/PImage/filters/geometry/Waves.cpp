/*
 * Renders a wave by asking the caller's function, for each output pixel, where to sample and how
 * many levels to add. Within a run the mapping comes first and notes those levels, then the pixels
 * are written, and Shade adds the noted levels to them.
 */
#include "Common/PImage/filters/geometry/Waves.h"

#include "Common/PImage/filters/geometry/Warp.h"

namespace geometry {

namespace {

/// Fill pixels and alpha stay as they are.
void Shade(const CDIBBits& out, const PixelRun& run, const RunArray<int>& brightening)
{
    const std::ptrdiff_t channels = out.bitsPerPixel / 8;
    std::uint8_t* pixel = out.Row(run.row) + run.firstColumn * channels;
    for (int n = 0; n < run.count; ++n, pixel += channels) {
        const std::int64_t levels = run.outside[n] ? 0 : brightening[n];
        // A level of 250 brightened by 20 stops at 255 instead of wrapping round to 14.
        for (int c = 0; c < Bgr24::kColourChannels; ++c)
            pixel[c] = KRTCore::Saturate<std::uint8_t>(pixel[c] + levels);
    }
}

} // namespace

CDIBPtr RenderWave(const CDIBPtr& source, const CFilterParams& params, const Sampling& sampling,
                   MovingAxes axes, Wave wave)
{
    return RenderBits(source, TargetCovering(source, params), [&](const CDIBBits& in, const CDIBBits& out) {
        const Warp warp(in, out, in.width, sampling);
        const auto writeRow = [&](int y) {
            // Local to the row, because several threads may write different rows at once. The
            // mapping fills the entries that Shade reads for the same run.
            RunArray<int> brightening;
            const auto map = [&](PixelRun& run) {
                for (int n = 0; n < run.count; ++n) {
                    const Position pixel = run.OutputPixel(n);
                    const WavePoint point = wave(pixel);
                    run.planes[kGreenPlane].Set(n, axes.Move(pixel, point.displaced));
                    brightening[n] = point.brightening;
                }
            };
            warp.WriteRow(y, map, [&](const PixelRun& run) { Shade(out, run, brightening); });
        };
        return KRTCore::ForEachRow(warp.RowsOf(0, in.height), writeRow, params.progress.EachRow(in.height));
    });
}

} // namespace geometry
