/*
 * Drives a geometric filter from positions to finished pixels. WarpInto and WarpBand settle the
 * target and its rows, and RenderRows builds one Warp for the bits and has it write row after row.
 * Within a row, each run is mapped, tested against the source's area, sampled and, if asked for,
 * retouched.
 */
#include "Common/PImage/filters/geometry/Warp.h"

namespace geometry {

namespace {

/// Mapping and sampling a pixel take about as long as this many pixels of a simple filter.
constexpr std::int64_t kCostOfPixel = 8;

CDIBPtr RenderRows(const CDIBPtr& source, CDIBPtr target, KRTCore::Rows rows, int width,
                   const Sampling& sampling, Mapping map, KRTCore::RowReporter report)
{
    return RenderBits(source, std::move(target), [&](const CDIBBits& in, const CDIBBits& out) {
        const Warp warp(in, out, width, sampling);
        return KRTCore::ForEachRow(
            warp.RowsOf(rows.first, rows.end), [&](int y) { warp.WriteRow(y, map); }, report);
    });
}

} // namespace

// m_area is computed from m_source, which must therefore be declared before it.
Warp::Warp(const CDIBBits& in, const CDIBBits& out, int width, const Sampling& sampling)
    : m_source(in, sampling),
      m_area(AreaOf(m_source.GetSize(), sampling.pixelChoice)),
      m_sample(ChooseSampler(in.format, sampling)),
      m_outputRow(out.GetRowFunctor()),
      m_width(width)
{
    // ChooseSampler returns null for formats it doesn't support, and WriteRow calls the sampler
    // without a test of its own.
    assert(m_sample && in.bitsPerPixel == out.bitsPerPixel && width <= out.width);
}

KRTCore::Rows Warp::RowsOf(int first, int end) const
{
    return {first, end, m_width * kCostOfPixel};
}

void Warp::WriteRow(int y, Mapping map, Retouch retouch) const
{
    const Sampling& sampling = m_source.GetSampling();
    // The run is local, so calls for different rows share no positions or marks. It starts
    // uninitialised: map has to fill planeCount planes for count pixels.
    PixelRun run;
    run.row = y;
    run.planeCount = sampling.perChannel ? kPlanes : 1;
    // A row of 300 pixels is done in runs of 128, 128 and 44.
    for (run.firstColumn = 0; run.firstColumn < m_width; run.firstColumn += run.count) {
        run.count = std::min(kRunLength, m_width - run.firstColumn);
        map(run);
        int strays = MarkStrays(run, m_area, run.outside);
        if (strays > 0 && sampling.clampToOutputPosition) {
            ClampToOutputPosition(run, m_source.GetSize());
            // The clamped positions all have a source, so the sampler must not be told of strays.
            strays = 0;
        }
        m_sample(m_source, run, strays, m_outputRow(y));
        if (retouch)
            retouch(run);
    }
}

Size SizeOf(const Rect& rect)
{
    // The subtraction is done in 64 bits, as an int could overflow: from -2000000000 to 2000000000
    // is 4000000000, which saturates.
    return {KRTCore::Saturate<int>(std::int64_t{rect.right} - rect.left),
            KRTCore::Saturate<int>(std::int64_t{rect.bottom} - rect.top)};
}

// A larger target will do, but one that is too small in either direction gives null, which
// WarpInto answers with an empty result.
CDIBPtr TargetCovering(const CDIBPtr& source, const CFilterParams& params)
{
    const Size size = source->GetSize();
    CDIBPtr target = DestinationOrNew(source, params, size);
    return target && target->GetWidth() >= size.width && target->GetHeight() >= size.height ? target
                                                                                            : nullptr;
}

CDIBPtr WarpInto(const CDIBPtr& source, const CDIBPtr& target, const Sampling& sampling, Mapping map,
                 KRTCore::RowReporter report)
{
    if (!target)
        return {};
    return RenderRows(source, target, {0, target->GetHeight()}, target->GetWidth(), sampling, map, report);
}

// Only the band's rows are computed, though the target and the progress are set up for the full
// height.
CDIBPtr WarpBand(const CDIBPtr& source, const CFilterParams& params, Size size, const Sampling& sampling,
                 Mapping map)
{
    const std::optional<KRTCore::Rows> rows = RowsToCompute(params, size);
    if (!rows)
        return {};
    return RenderRows(source, DestinationOrNew(source, params, size), *rows, size.width, sampling, map,
                      params.progress.EachRow(size.height));
}

} // namespace geometry
