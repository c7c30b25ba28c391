/*
 * Turns runs of source positions into output pixels, by nearest, bilinear or bicubic reading.
 * ChooseSampler picks a function for the pixel layout and the settings; that function samples the
 * whole run through SamplePlanes, once for each plane of positions, and then overwrites the pixels
 * that the fast loops could not serve. Nearest and bilinear overwrite only what lies outside the
 * source, while bicubic also redoes a band along the border, tap by tap. The samplers collect
 * their taps first and do the arithmetic afterwards, channel by channel.
 */
#include "Common/PImage/filters/geometry/InterpolationSamplers.h"

#include "Common/KRTCore/Rounding.h"
#include "Common/PImage/filters/geometry/BicubicEdge.h"
#include "Common/PImage/filters/geometry/RangeTest.h"
#include "Common/PImage/filters/geometry/Taps.h"

#include <bit>

// The samplers read one plane of a run. They take any position, and move one that they cannot serve to
// where they can, so that their loops have no branches; such a pixel is written again afterwards.
namespace geometry {

namespace {

using KRTCore::Truncate;
using KRTCore::TruncateUpTo;

/// The samples of a run, channel by channel.
template <class Layout>
using ChannelRuns = std::array<RunArray<typename Layout::Sample>, Layout::kChannels>;

/// Which channels of a pixel a sampler is to read.
template <class Layout>
using ChannelSet = std::array<bool, Layout::kChannels>;

// Alpha has no positions of its own and follows green. A run with a single plane gives that
// plane's number for all channels, so SamplePlanes, which counts planes from 0, relies on green
// being plane 0 there.
template <class Layout>
int PlaneOf(int channel, const PixelRun& run)
{
    if constexpr (Layout::kChannels > 1) {
        if (run.planeCount == kPlanes)
            return channel == Layout::kRed ? kRedPlane : channel == Layout::kBlue ? kBluePlane : kGreenPlane;
    }
    return kGreenPlane;
}

/// A source pixel for each pixel of a run.
struct BasePixels {
    RunArray<int> x;
    RunArray<int> y;
};

/// The pixels that the positions truncate to, held between `first` and `last`.
BasePixels Truncated(const Positions& positions, int count, Point first, Point last)
{
    // The limit comes after truncation, so -3.2 becomes -3 and then `first`. A stray position thus
    // gives a wrong pixel, but one that can be read.
    BasePixels base;
    for (int n = 0; n < count; ++n) {
        base.x[n] = std::min(std::max(Truncate(positions.x[n]), first.x), last.x);
        base.y[n] = std::min(std::max(Truncate(positions.y[n]), first.y), last.y);
    }
    return base;
}

Point LastPixelOf(const SampledSource& source)
{
    return {source.GetSize().width - 1, source.GetSize().height - 1};
}

/// A slanted run crosses the source's rows too fast for the processor to foresee. Most corrections are
/// slight, though, and then the next output rows read what lies just above this one's pixels.
///
/// GCC sees no effect in a function that only prefetches, and drops the call unless it is inlined first.
template <class Layout>
[[gnu::always_inline]] inline void PrefetchAbove(const SampledSource& source, const BasePixels& base,
                                                 int count)
{
    constexpr int kRowsAhead = 4;
    constexpr int kPixelsApart = 8;
    // The row to fetch is held inside the source: from row 98, with 99 as the last, it is 1 row
    // ahead and not 4.
    const int lastRow = LastPixelOf(source).y;
    for (int n = 0; n < count; n += kPixelsApart)
        __builtin_prefetch(
            source.At<Layout>(base.x[n], base.y[n] + std::min(kRowsAhead, lastRow - base.y[n])));
}

BasePixels NearestPixels(const SampledSource& source, const Positions& positions, int count)
{
    if (source.GetSampling().pixelChoice == PixelChoice::Truncated)
        return Truncated(positions, count, {0, 0}, LastPixelOf(source));

    // Ties go to the even pixel: 2.5 reads pixel 2 and 3.5 reads pixel 4. Rounding can reach one
    // past the end, as 99.6 does in a width of 100, and the limit in Truncated brings it back to
    // 99.
    Positions rounded;
    for (int n = 0; n < count; ++n) {
        rounded.x[n] = KRTCore::RoundHalfEven(positions.x[n]);
        rounded.y[n] = KRTCore::RoundHalfEven(positions.y[n]);
    }
    return Truncated(rounded, count, {0, 0}, LastPixelOf(source));
}

template <class Layout>
void SampleNearest(const SampledSource& source, const Positions& positions, int count,
                   ChannelSet<Layout> channels, ChannelRuns<Layout>& out)
{
    const BasePixels nearest = NearestPixels(source, positions, count);
    Taps<Layout, 1> taps;
    for (int n = 0; n < count; ++n)
        taps.SetRow(n, 0, source.At<Layout>(nearest.x[n], nearest.y[n]));
    PrefetchAbove<Layout>(source, nearest, count);

    // Only the channels asked for are written, because `out` also holds what earlier planes of the
    // same run have left there.
    for (int c = 0; c < Layout::kChannels; ++c) {
        for (int n = 0; channels[c] && n < count; ++n)
            out[c][n] = taps.At(n, 0, 0, c);
    }
}

/// The last column and the last row are their own neighbours.
template <class Layout>
void GatherBilinear(const SampledSource& source, const BasePixels& base, int count, Taps<Layout, 2>& taps)
{
    const Point last = LastPixelOf(source);
    const auto gatherRow = [&](int n, int row, int x, int y) {
        const auto* samples = source.At<Layout>(x, y);
        if (x < last.x) [[likely]] {
            taps.SetRow(n, row, samples);
        } else {
            // A row of taps is two pixels long, and here the second would lie beyond the end of
            // the source's row. The inner copy returns where it stopped, so the outer one
            // continues there: 10, 20, 30 becomes 10, 20, 30, 10, 20, 30.
            std::array<typename Layout::Sample, 2 * Layout::kChannels> twice;
            std::copy_n(samples, Layout::kChannels, std::copy_n(samples, Layout::kChannels, twice.data()));
            taps.SetRow(n, row, twice.data());
        }
    };
    RunArray<int> nextRow;
    for (int n = 0; n < count; ++n)
        nextRow[n] = std::min(base.y[n] + 1, last.y);
    for (int n = 0; n < count; ++n) {
        gatherRow(n, 0, base.x[n], base.y[n]);
        gatherRow(n, 1, base.x[n], nextRow[n]);
    }
    PrefetchAbove<Layout>(source, base, count);
}

/// Bilinear with the fractions cut to whole quarters, which needs integers only.
template <class Layout>
void SampleBilinearQuarter(const SampledSource& source, const Positions& positions, int count,
                           ChannelSet<Layout> /*channels*/, ChannelRuns<Layout>& out)
{
    // The set of channels is ignored and all of them are written, so this sampler suits only runs
    // with one plane. ChooseBilinear sees to that.
    const BasePixels base = Truncated(positions, count, {0, 0}, LastPixelOf(source));
    Taps<Layout, 2> taps;
    GatherBilinear(source, base, count, taps);

    RunArray<int> right, up;
    for (int n = 0; n < count; ++n) {
        // A position of 5.6 has a fraction of 0.6, which makes 2.4 quarters and is cut to 2.
        right[n] = TruncateUpTo<3>((positions.x[n] - base.x[n]) * 4);
        up[n] = TruncateUpTo<3>((positions.y[n] - base.y[n]) * 4);
    }
    for (int c = 0; c < Layout::kChannels; ++c) {
        for (int n = 0; n < count; ++n) {
            const auto across = [&](int row) {
                return (4 - right[n]) * taps.At(n, 0, row, c) + right[n] * taps.At(n, 1, row, c);
            };
            // The weights add up to 4 in each direction and so to 16, which the shift divides out.
            // With 2 quarters right and 1 up, a lower pair of 100 and 200 and an upper pair of 50
            // and 150 give (3 * 600 + 400) >> 4, which is 137.
            out[c][n] = ((4 - up[n]) * across(0) + up[n] * across(1)) >> 4;
        }
    }
}

template <class Layout>
void SampleBilinear(const SampledSource& source, const Positions& positions, int count,
                    ChannelSet<Layout> channels, ChannelRuns<Layout>& out)
{
    const BasePixels base = Truncated(positions, count, {0, 0}, LastPixelOf(source));
    Taps<Layout, 2> taps;
    GatherBilinear(source, base, count, taps);

    // Narrowing to float before truncating changes results: 99.9999999 becomes 100 in single
    // precision, but would be cut to 99 in double.
    const bool inSinglePrecision = source.GetSampling().rounding == SampleRounding::Down;
    for (int c = 0; c < Layout::kChannels; ++c) {
        for (int n = 0; channels[c] && n < count; ++n) {
            // A position of -0.3 truncates to pixel 0 and would have a negative fraction. Holding
            // it at 0 reads the border pixel itself instead of extrapolating.
            const double right = std::max(positions.x[n] - base.x[n], 0.0);
            const double up = std::max(positions.y[n] - base.y[n], 0.0);
            const auto across = [&](int row) {
                return taps.At(n, 0, row, c) * (1 - right) + taps.At(n, 1, row, c) * right;
            };
            const double value = across(0) * (1 - up) + across(1) * up;
            out[c][n] = TruncateUpTo<Layout::kMax>(inSinglePrecision ? static_cast<float>(value) : value);
        }
    }
}

/// The positions whose bicubic taps need neither a test nor normalising. It may be empty.
Area InteriorOf(Size size)
{
    // In a width of 10 the range is 1 to 6, and a pixel based at 6 reads columns 5 to 8. With
    // fewer than 5 pixels on a side the upper limit falls below the lower one, and nothing is
    // interior.
    return {{1, size.width - 4.0}, {1, size.height - 4.0}};
}

// The outer taps weigh negatively, so a sum can leave the range of the samples. Halfway between
// two pixels the weights are -0.125, 0.625, 0.625 and -0.125, and a row of 0, 255, 255, 0 adds up
// to 318.75.
template <class Layout>
int BicubicSample(float value, SampleRounding rounding)
{
    // Samples are not negative, so truncating one is rounding it down.
    return rounding == SampleRounding::Down ? TruncateUpTo<Layout::kMax>(value)
                                            : KRTCore::RoundHalfEvenUpTo<Layout::kMax>(value);
}

// The weights of a run, by tap and then by pixel. A pixel's 16 weights are products of one row and
// one column weight, so 8 values are enough.
struct CubicWeights {
    std::array<RunArray<float>, kCubicTaps> columns;
    std::array<RunArray<float>, kCubicTaps> rows;

    CubicWeights(const Positions& positions, const BasePixels& base, int count)
    {
        for (int n = 0; n < count; ++n) {
            // The first tap lies one pixel before the base: position 5.25 has distances of 1.25,
            // 0.25, -0.75 and -1.75. Columns subtract the tap in double and rows in float, so the
            // two can differ in their last bits.
            const double fromFirstColumn = positions.x[n] - (base.x[n] - 1);
            const auto fromFirstRow = static_cast<float>(positions.y[n] - (base.y[n] - 1));
            for (int tap = 0; tap < kCubicTaps; ++tap) {
                columns[tap][n] = CubicKernel(static_cast<float>(fromFirstColumn - tap));
                rows[tap][n] = CubicKernel(fromFirstRow - static_cast<float>(tap));
            }
        }
    }
};

/// Where a square has a transparent pixel, whose colour means nothing, takes the nearest pixel instead.
template <class Layout>
void SkipTransparentTaps(const SampledSource& source, const Positions& positions, int count,
                         const Taps<Layout, kCubicTaps>& taps, ChannelRuns<Layout>& out)
{
    RunArray<int> leastAlpha;
    leastAlpha.fill(Layout::kMax);
    // Goes through the square row by row; tap 6 is column 2 of row 1. One alpha of 0 among the 16
    // is enough to bring the least alpha to 0.
    for (int tap = 0; tap < kCubicTaps * kCubicTaps; ++tap) {
        for (int n = 0; n < count; ++n)
            leastAlpha[n] =
                std::min(leastAlpha[n], taps.At(n, tap % kCubicTaps, tap / kCubicTaps, Layout::kAlpha));
    }

    const BasePixels nearest = NearestPixels(source, positions, count);
    for (int n = 0; n < count; ++n) {
        for (int c = 0; leastAlpha[n] == 0 && c < Layout::kChannels; ++c)
            out[c][n] = source.At<Layout>(nearest.x[n], nearest.y[n])[c];
    }
}

/// Serves the interior, and must not be called for a source that has none.
template <class Layout>
void SampleBicubic(const SampledSource& source, const Positions& positions, int count,
                   ChannelSet<Layout> channels, ChannelRuns<Layout>& out)
{
    const Point last = LastPixelOf(source);
    // Taps reach from one before the base to two after it, so these limits keep the whole square
    // inside the source, provided that it has at least 4 pixels each way.
    const BasePixels base = Truncated(positions, count, {1, 1}, {last.x - 2, last.y - 2});
    Taps<Layout, kCubicTaps> taps;
    for (int n = 0; n < count; ++n) {
        for (int k = 0; k < kCubicTaps; ++k)
            taps.SetRow(n, k, source.At<Layout>(base.x[n] - 1, base.y[n] - 1 + k));
    }
    PrefetchAbove<Layout>(source, base, count);

    const CubicWeights weights(positions, base, count);
    const SampleRounding rounding = source.GetSampling().rounding;
    for (int c = 0; c < Layout::kChannels; ++c) {
        if (!channels[c])
            continue;
        RunArray<float> sums;
        for (int n = 0; n < count; ++n) {
            float sum = 0;
            for (int k = 0; k < kCubicTaps; ++k) {
                for (int m = 0; m < kCubicTaps; ++m)
                    sum +=
                        weights.rows[k][n] * weights.columns[m][n] * static_cast<float>(taps.At(n, m, k, c));
            }
            sums[n] = sum;
        }
        for (int n = 0; n < count; ++n)
            out[c][n] = BicubicSample<Layout>(sums[n], rounding);
    }

    if constexpr (Layout::kHasAlpha) {
        // This has to come after the sums, since it replaces finished samples.
        if (source.GetSampling().skipTransparentTaps)
            SkipTransparentTaps(source, positions, count, taps, out);
    }
}

/// Runs a sampler on each plane of the run, and puts the channels together.
template <class Layout, auto SamplePlane>
void SamplePlanes(const SampledSource* source, const PixelRun* run, typename Layout::Pixel* out)
{
    const int count = run->count;
    ChannelRuns<Layout> samples;
    // Each channel belongs to exactly one plane, so together the passes fill every channel once.
    // `samples` starts uninitialised and depends on that.
    for (int plane = 0; plane < run->planeCount; ++plane) {
        ChannelSet<Layout> channels;
        for (int c = 0; c < Layout::kChannels; ++c)
            channels[c] = PlaneOf<Layout>(c, *run) == plane;
        SamplePlane(*source, run->planes[plane], count, channels, samples);
    }

    auto* outSamples = reinterpret_cast<typename Layout::Sample*>(out);
    for (int n = 0; n < count; ++n) {
        for (int c = 0; c < Layout::kChannels; ++c)
            outSamples[n * Layout::kChannels + c] = samples[c][n];
    }
}

template <class Layout>
typename Layout::Pixel* PixelsOf(const PixelRun& run, std::uint8_t* outputRow)
{
    return reinterpret_cast<typename Layout::Pixel*>(outputRow) + run.firstColumn;
}

/// The RunSampler for a sampler that serves every pixel inside the source.
template <class Layout, auto SamplePlane>
void SampleRun(const SampledSource& source, const PixelRun& run, int strays, std::uint8_t* outputRow)
{
    auto* out = PixelsOf<Layout>(run, outputRow);
    // A run that lies wholly outside needs no sampling, only the fill.
    if (strays < run.count)
        KRTCore::Dispatch<SamplePlanes<Layout, SamplePlane>>(&source, &run, out);

    const auto fill = source.GetSampling().fill.As<Layout>();
    for (int n = 0; strays > 0 && n < run.count; ++n) {
        if (run.outside[n])
            out[n] = fill;
    }
}

template <class Layout>
typename Layout::Pixel SampleBicubicEdge(const SampledSource& source, const PixelRun& run, int n,
                                         typename Layout::Pixel fill)
{
    const Sampling& sampling = source.GetSampling();
    // Without an edge to interpolate, the pixel is plain fill.
    const auto edge = BicubicEdge::Around(run, n, source.GetSize(), sampling, Layout::kHasAlpha);
    if (!edge)
        return fill;

    // Each entry holds the fill's channel until its turn comes: Interpolate is given it as the
    // fill, and the result then takes its place.
    auto samples = std::bit_cast<std::array<typename Layout::Sample, Layout::kChannels>>(fill);
    for (int c = 0; c < Layout::kChannels; ++c) {
        const auto read = [&](int x, int y) -> float { return source.At<Layout>(x, y)[c]; };
        const float value = edge->Interpolate(PlaneOf<Layout>(c, run), samples[c], read);
        samples[c] = BicubicSample<Layout>(value, sampling.rounding);
    }
    return std::bit_cast<typename Layout::Pixel>(samples);
}

template <class Layout>
void SampleBicubicRun(const SampledSource& source, const PixelRun& run, int /*strays*/,
                      std::uint8_t* outputRow)
{
    auto* out = PixelsOf<Layout>(run, outputRow);
    RunArray<int> atEdge;
    // The caller's count covers only pixels outside the source, so the run is measured again
    // against the smaller interior. A source without an interior has all its pixels marked, which
    // keeps SampleBicubic from being called for it.
    const int edgeCount = MarkStrays(run, InteriorOf(source.GetSize()), atEdge);
    if (edgeCount < run.count)
        KRTCore::Dispatch<SamplePlanes<Layout, SampleBicubic<Layout>>>(&source, &run, out);

    const Sampling& sampling = source.GetSampling();
    // When the picture fades out, a pixel just outside the source can still mix picture and fill,
    // so it goes through the edge sampler too. Otherwise it is plain fill.
    const bool fadesOut = sampling.edgeMode == EdgeMode::Fill && !sampling.hardOutline;
    const auto fill = sampling.fill.As<Layout>();
    for (int n = 0; edgeCount > 0 && n < run.count; ++n) {
        if (atEdge[n])
            out[n] = run.outside[n] && !fadesOut ? fill : SampleBicubicEdge<Layout>(source, run, n, fill);
    }
}

// Quarters are honoured only for layouts without alpha and for a single plane of positions; any
// other case gets exact weights, even if quarters were asked for. With several planes, the quarter
// sampler would overwrite the channels of the planes before.
template <class Layout>
RunSampler ChooseBilinear(const Sampling& sampling)
{
    if constexpr (!Layout::kHasAlpha) {
        if (sampling.bilinearWeights == BilinearWeights::Quarters && !sampling.perChannel)
            return SampleRun<Layout, SampleBilinearQuarter<Layout>>;
    }
    return SampleRun<Layout, SampleBilinear<Layout>>;
}

} // namespace

// The function returned keeps no settings. It reads the fill, the rounding and the edge mode from
// the source it is given, so that source must carry the same Sampling as the one passed here.
RunSampler ChooseSampler(PixelFormat format, const Sampling& sampling)
{
    return VisitLayout<Grey8, Bgr24, Bgra32, Rgba64>(format, [&]<class Layout>(Layout) -> RunSampler {
        switch (sampling.interpolation) {
        case InterpolationMode::Nearest:
            return SampleRun<Layout, SampleNearest<Layout>>;
        case InterpolationMode::Bilinear:
            return ChooseBilinear<Layout>(sampling);
        default:
            return SampleBicubicRun<Layout>;
        }
    });
}

} // namespace geometry
