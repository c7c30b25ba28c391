/*
 * Removes noise by replacing samples with a hybrid median, but only where that changes them by no
 * more than a limit set by the strength. Single-channel pictures are filtered directly. Others are
 * split into luminance and two colour planes, which are filtered with separate limits and merged
 * again. Each share of rows converts its planes as it goes and keeps just the rows its widest
 * median needs, so its rows must come in ascending order.
 */
#include "Common/PImage/filters/denoise/CHybridNoiseRemoval.h"

#include "Common/PImage/core/YCbCr.h"
#include "Common/PImage/filters/denoise/HybridMedian.h"
#include "Common/PImage/filters/denoise/RenderSamples.h"

#include <ranges>
#include <vector>

namespace {

using namespace denoise;

// A distance at which medians are taken, and the largest difference from the old sample that is
// still accepted.
struct HybridScale {
    int radius;
    int largestChange;
};

/// Widest first.
using HybridScaleList = std::vector<HybridScale>;

/// Leaves out the scales that could change nothing in a picture of that size.
template <class Layout>
HybridScaleList MakeScales(int radius, double strength, Size size)
{
    // This is 1 for 8-bit samples and 256 for 16-bit ones, so a strength means the same at both
    // depths.
    constexpr std::int64_t kUnit = (Layout::kMax + 1) / 256;
    // In 8 bits, a strength of 0.3 gives 30, and from that the limits 9, 14, 59 and 255 for the
    // four scales below, the last one saturated.
    const std::int64_t base = KRTCore::Truncate(strength * 100 + 0.5) * kUnit;

    HybridScaleList scales;
    const auto add = [&](int distance, std::int64_t threshold) {
        // The size test leaves at least one sample with room on both sides. A threshold of 1 would
        // become a limit of 0, which accepts nothing.
        if (distance > 0 && 2 * distance < std::min(size.width, size.height) && threshold > 1)
            scales.push_back({distance, KRTCore::Saturate<typename Layout::Sample>(threshold - 1)});
    };
    // The distances must not increase from here on: Reach takes the first scale for the widest,
    // and FilterRow relies on the order too.
    add(radius / 2, base / 3);
    add(radius / 5, base / 2);
    add(radius / 9, base * 2);
    add(1, base * 10);
    return scales;
}

/// How many rows above and below its own a row depends on.
int Reach(const HybridScaleList& scales)
{
    return scales.empty() ? 0 : scales.front().radius;
}

Five<int> Around(int centre, int radius)
{
    // Rounding up keeps the inner positions off the centre: radius 1 gives offsets -1, -1, 0, 1,
    // 1, and radius 5 gives -5, -3, 0, 3, 5.
    const int half = (radius + 1) / 2;
    return {centre - radius, centre - half, centre, centre + half, centre + radius};
}

/// Writes the medians that this scale accepts, and leaves the rest of `out` alone.
template <class Sample>
void ApplyScale(Five<const Sample*> rows, Sample* __restrict out, int width, HybridScale scale)
{
    const auto largestChange = static_cast<Sample>(scale.largestChange);
    for (int x = scale.radius; x < width - scale.radius; ++x) {
        const Sample centre = rows[2][x];
        const Sample median = HybridMedian(rows, Around(x, scale.radius));
        // Taking the smaller from the larger keeps this from going negative in an unsigned sample.
        // With a limit of 9, a change of 9 passes the test below as 8 < 9, and a change of 10
        // fails.
        const Sample change = std::max(median, centre) - std::min(median, centre);
        const Sample otherwise = out[x];
        // No change at all wraps round to the top of the range, so one comparison tests both limits.
        out[x] = static_cast<Sample>(change - 1) < largestChange ? median : otherwise;
    }
}

/// `plane[y]` is a row of samples. Every scale is tried on the whole row, which vectorises; the widest goes
/// last, so that it wins.
template <class Plane, class Sample>
void FilterRow(const Plane& plane, Size size, int y, const HybridScaleList& scales, Sample* out)
{
    // Samples that no scale reaches or accepts keep this copy. The medians are taken from the
    // plane, never from `out`, so one scale's result does not feed the next.
    std::copy_n(plane[y], size.width, out);
    for (const HybridScale& scale : std::views::reverse(scales)) {
        if (y < scale.radius || y >= size.height - scale.radius)
            continue;
        Five<const Sample*> rows;
        std::ranges::transform(Around(y, scale.radius), rows.begin(), [&](int row) { return plane[row]; });
        KRTCore::Dispatch<ApplyScale<Sample>>(rows, out, size.width, scale);
    }
}

/// The latest rows of a plane, under their numbers in the picture.
template <class Sample>
class RowRing {
public:
    RowRing(int width, int rows) : m_width(width), m_rows(rows), m_samples(m_width * rows) {}

    // Row y stays valid until row y + m_rows is written to the same slot: in a ring of 5, row 12
    // replaces row 7.
    Sample* operator[](int y) { return &m_samples[y % m_rows * m_width]; }
    const Sample* operator[](int y) const { return &m_samples[y % m_rows * m_width]; }

private:
    // Must stay ahead of m_samples, whose size is computed from it during construction.
    std::size_t m_width;
    int m_rows;
    std::vector<Sample> m_samples;
};

template <class Layout>
void FilterColourRows(PixelRows<const Layout> in, PixelRows<Layout> out, const HybridScaleList& luminance,
                      const HybridScaleList& colour, KRTCore::RowShare& share)
{
    using Sample = typename Layout::Sample;
    const Size size = in.GetSize();
    const int reach = std::max(Reach(luminance), Reach(colour));
    // Room for a row and `reach` rows on either side of it, which is all that the wider of the two
    // lists can ask for.
    const auto newRing = [&] { return RowRing<Sample>(size.width, 2 * reach + 1); };
    RowRing<Sample> luma = newRing(), cb = newRing(), cr = newRing();
    std::vector<Sample> newLuma(size.width), newCb(size.width), newCr(size.width);

    // The rings belong to this share alone, so it also converts the rows just above its first one.
    int next = std::max(share.FirstRow() - reach, 0);
    for (const int y : share) {
        // Converts up to row y + reach. With a reach of 2, row 10 needs rows 8 to 12, exactly what
        // the ring of 5 then holds.
        for (; next < size.height && next - reach <= y; ++next)
            RGBRowToYCbCr<Layout>(in[next], luma[next], cb[next], cr[next], size.width);
        FilterRow(luma, size, y, luminance, newLuma.data());
        FilterRow(cb, size, y, colour, newCb.data());
        FilterRow(cr, size, y, colour, newCr.data());
        YCbCrRowToRGB<Layout>(newLuma.data(), newCb.data(), newCr.data(), out[y], size.width,
                              FourthChannel::Zero);
    }
}

template <class Layout>
bool HybridNoiseRemove(PixelRows<const Layout> in, PixelRows<Layout> out,
                       const CHybridNoiseRemovalParams& params)
{
    const Size size = in.GetSize();
    const HybridScaleList luminance = MakeScales<Layout>(params.radius, params.luminanceStrength, size);
    const auto filterRows = [&](KRTCore::RowShare& share) {
        if constexpr (Layout::kChannels == 1) {
            for (const int y : share)
                FilterRow(in, size, y, luminance, out[y]);
        } else {
            const HybridScaleList colour = MakeScales<Layout>(params.radius, params.colorStrength, size);
            FilterColourRows(in, out, luminance, colour, share);
        }
    };
    const auto report = [&](int row) {
        return params.progress.ReportPercent(static_cast<double>(row) / size.height);
    };
    // The closing report passes a fraction of 1, and its answer counts: the run can still fail
    // after the last row.
    return KRTCore::ForEachShare(in.AllRows(), filterRows, report) && report(size.height);
}

} // namespace

CDIBPtr CHybridNoiseRemoval::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CHybridNoiseRemovalParams>(params);
    if (!settings || settings->radius < 0)
        return {};

    return RenderSamples<Grey8, Grey16, Bgr24, Rgba64>(
        source, NewDIBLike(source), [&](auto in, auto out) { return HybridNoiseRemove(in, out, *settings); });
}

int CHybridNoiseRemoval::GetBandOverlap(int /*height*/, const CFilterParams* params) const
{
    // The median at distance 1 runs even for radius 0.
    const auto* settings = ParamsAs<CHybridNoiseRemovalParams>(params);
    // The widest median reaches radius / 2 rows, so radius 9 gives 5 rows of overlap for a reach
    // of 4.
    return settings ? std::max(settings->radius, 0) / 2 + 1 : 0;
}
