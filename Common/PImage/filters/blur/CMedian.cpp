/*
 * Replaces each colour sample by the median of its neighbourhood. MedianRow sends the inside of a
 * row through the fixed networks of MedianOfInner, which need a full set of neighbours, and the
 * picture's border through the slower MedianAtEdge, which gathers whatever neighbours exist. Rows
 * read only the source and write only their own output row, so they do not depend on each other's
 * order.
 */
#include "Common/PImage/filters/blur/CMedian.h"

#include "Common/KRTCore/MedianNetworks.h"
#include "Common/PImage/framework/FilterFrame.h"

#include <span>

namespace {

/// The neighbours of a shape; none for an unknown one.
std::span<const Point> NeighboursOf(MedianShape shape)
{
    // The order matters: Cross takes the first four entries and Diagonal the last four.
    static constexpr Point kAround[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    switch (shape) {
    case MedianShape::Square:
        return kAround;
    case MedianShape::Cross:
        return std::span(kAround).first(4);
    case MedianShape::Diagonal:
        return std::span(kAround).last(4);
    }
    // RunBasic relies on this empty result to refuse an unknown shape before any row is filtered.
    return {};
}

/// The samples from `step` up to `end` of a row that has both neighbours. Pixels are `step` samples apart.
template <class Sample>
void MedianOfInner(MedianShape shape, const Sample* below, const Sample* row, const Sample* above,
                   Sample* __restrict out, std::ptrdiff_t step, std::ptrdiff_t end)
{
    const auto fill = [=](auto median) {
        // The index runs over samples, not pixels, so one loop serves all channels, alpha
        // included. With three channels, i - 3 and i + 3 are the same channel of the pixels to the
        // left and right.
        for (std::ptrdiff_t i = step; i < end; ++i)
            out[i] = median(i - step, i, i + step);
    };
    switch (shape) {
    case MedianShape::Square:
        return fill([=](auto left, auto x, auto right) {
            return KRTCore::Median9(below[left], below[x], below[right], row[left], row[x], row[right],
                                    above[left], above[x], above[right]);
        });
    case MedianShape::Cross:
        return fill([=](auto left, auto x, auto right) {
            return KRTCore::Median5(below[x], row[left], row[x], row[right], above[x]);
        });
    case MedianShape::Diagonal:
        return fill([=](auto left, auto x, auto right) {
            return KRTCore::Median5(below[left], below[right], row[x], above[left], above[right]);
        });
    }
}

/// One sample of a pixel on the picture's edge.
template <class Layout, class Sample = typename Layout::Sample>
Sample MedianAtEdge(const PixelRows<const Layout>& in, MedianShape shape, Point at, int channel)
{
    const auto sampleAt = [&](int x, int y) { return in.Samples(y)[x * Layout::kChannels + channel]; };
    // The pixel's own sample goes first, where the corner case below finds it again.
    std::array<Sample, 9> samples = {sampleAt(at.x, at.y)};
    int count = 1;
    for (const Point offset : NeighboursOf(shape)) {
        const int x = at.x + offset.x;
        const int y = at.y + offset.y;
        if (x >= 0 && x < in.Width() && y >= 0 && y < in.Height())
            samples[count++] = sampleAt(x, y);
    }

    // A corner has one diagonal neighbour, which is too few to outvote it.
    if (shape == MedianShape::Diagonal && count == 2)
        return samples[0];
    // Rounds down to the lower middle of an even count. Square has 4 samples in a corner of a
    // larger picture and takes index 1; along a side it has 6 and takes index 2.
    const auto middle = samples.begin() + (count - 1) / 2;
    std::nth_element(samples.begin(), middle, samples.begin() + count);
    return *middle;
}

template <class Layout>
void MedianRow(const PixelRows<const Layout>& in, const PixelRows<Layout>& out, MedianShape shape, int y)
{
    const auto edgePixel = [&](int x) {
        for (int channel = 0; channel < Layout::kColourChannels; ++channel)
            out.Samples(y)[x * Layout::kChannels + channel] = MedianAtEdge(in, shape, {x, y}, channel);
    };
    // The first and last rows lack a row above or below, so y - 1 or y + 1 would leave the
    // picture. All their pixels take the edge route.
    if (y == 0 || y == in.Height() - 1) {
        for (int x = 0; x < in.Width(); ++x)
            edgePixel(x);
    } else {
        KRTCore::Dispatch<MedianOfInner<typename Layout::Sample>>(
            shape, in.Samples(y - 1), in.Samples(y), in.Samples(y + 1), out.Samples(y), Layout::kChannels,
            in.SamplesPerRow() - Layout::kChannels);
        edgePixel(0);
        edgePixel(in.Width() - 1);
    }

    // Has to follow the filtering, because MedianOfInner has also written medians into the alpha
    // samples of the inner pixels. This puts the source's alpha back.
    if constexpr (Layout::kHasAlpha) {
        const auto* from = in[y];
        auto* to = out[y];
        for (int x = 0; x < in.Width(); ++x)
            to[x].a = from[x].a;
    }
}

} // namespace

CDIBPtr CMedian::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CMedianParams>(params);
    if (!settings || NeighboursOf(settings->shape).empty())
        return {};

    return RenderBand<Grey8, Grey16, Bgr24, Rgba64>(
        source, *settings, [&](auto in, auto out, KRTCore::Rows rows) {
            return KRTCore::ForEachRow(
                rows, [&](int y) { MedianRow(in, out, settings->shape, y); },
                settings->progress.EachRow(in.Height()));
        });
}
