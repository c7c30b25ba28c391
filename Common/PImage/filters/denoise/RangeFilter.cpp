/*
 * Replaces a sample by a mean of its neighbours in a disc, in which similar samples weigh more,
 * and mixes that with the original. RangeFilterDisc prepares the Disc and the weight table once
 * for all passes. FilterRows adds up the contributions to a row one disc offset at a time, then
 * RangeWeightedMean and the blend turn the sums into samples. Neighbours outside the plane are
 * left out, not replaced by border samples.
 */
#include "Common/PImage/filters/denoise/RangeFilter.h"

#include "Common/PImage/filters/denoise/FixedBlend.h"
#include "Common/PImage/filters/denoise/RenderSamples.h"

#include <numbers>
#include <vector>

namespace denoise {
namespace {

/// As much of a disc as can lie inside a plane.
class Disc {
public:
    // Narrows the half width from the middle row outwards until it fits the circle. Radius 2 in a
    // large plane gives half widths 2, 1, 0 and an area of 5 + 2 × 3 + 2 × 1 = 13. Clipping to the
    // plane keeps each offset shorter than a row, so AddNeighbours gets a count of at least 1.
    Disc(int radius, Size plane)
    {
        const auto square = [](std::int64_t value) { return value * value; };
        int halfWidth = std::min(radius, plane.width - 1);
        for (int dy = 0; dy <= std::min(radius, plane.height - 1); ++dy) {
            while (square(halfWidth) + square(dy) > square(radius))
                --halfWidth;
            m_halfWidths.push_back(halfWidth);
            m_area += (dy == 0 ? 1 : 2) * (2 * std::int64_t{halfWidth} + 1);
        }
    }

    [[nodiscard]] int HalfHeight() const { return static_cast<int>(m_halfWidths.size()) - 1; }
    [[nodiscard]] int HalfWidth(int dy) const { return m_halfWidths[std::abs(dy)]; }
    [[nodiscard]] std::int64_t Area() const { return m_area; }

private:
    std::vector<int> m_halfWidths;
    std::int64_t m_area = 0;
};

/// What one neighbour, or the sum of several, adds to a mean. One vector instruction adds both members.
struct alignas(16) Contribution {
    std::int64_t weight = 0;
    std::int64_t weightedDifference = 0;
};

/// The Cauchy weights of every difference between two samples.
class CRangeFilterWeights {
public:
    /// No weight is so large that `area` of them, times a sample, could overflow.
    CRangeFilterWeights(int sampleMax, double scale, std::int64_t area) : m_table(2 * sampleMax + 1)
    {
        using std::numbers::pi;
        const double width = scale * ((sampleMax + 1) >> 8);
        // Dividing by sampleMax + 1 instead of sampleMax leaves room for the half weight that
        // RangeWeightedMean adds to round.
        const std::int64_t heaviest = std::numeric_limits<std::int64_t>::max() / area / (sampleMax + 1);
        for (int difference = 0; difference <= sampleMax; ++difference) {
            const double share = static_cast<double>(difference) / sampleMax;
            // For 8 bits and a scale of 1, equal samples weigh 2607, and black against white 521.
            const int cauchy =
                KRTCore::Truncate(2048 * width / (pi * (share * share) + pi / 4 * (width * width)));
            const std::int64_t weight = std::clamp<std::int64_t>(cauchy, 0, heaviest);
            m_table[sampleMax + difference] = {weight, weight * difference};
            m_table[sampleMax - difference] = {weight, -weight * difference};
        }
    }

    /// To be indexed by a neighbour's sample less the centre's.
    [[nodiscard]] const Contribution* ByDifference() const { return &m_table[m_table.size() / 2]; }

private:
    std::vector<Contribution> m_table;
};

template <class Sample>
void AddNeighbours(const Sample* centres, const Sample* neighbours, const Contribution* byDifference,
                   Contribution* __restrict sums, int count)
{
    for (int x = 0; x < count; ++x) {
        const Contribution& contribution = byDifference[std::ptrdiff_t{neighbours[x]} - centres[x]];
        sums[x].weight += contribution.weight;
        sums[x].weightedDifference += contribution.weightedDifference;
    }
}

template <class Sample>
Sample RangeWeightedMean(Sample centre, const Contribution& sum)
{
    // Weights are cut to whole numbers, so a very large scale can bring them all to 0, even the
    // centre's own.
    if (sum.weight == 0)
        return centre;
    // The centre times the total weight, plus the weighted differences, is the weighted sum of the
    // neighbours. Centre 100 with weight 2 and a neighbour of 110 with weight 1 give (300 + 10 +
    // 1) / 3 = 103.
    return static_cast<Sample>((centre * sum.weight + sum.weightedDifference + sum.weight / 2) / sum.weight);
}

/// Takes one offset of the disc at a time along the whole row, so the edges only shorten the loops.
template <class Layout>
void FilterRows(PixelRows<const Layout> in, PixelRows<Layout> out, const Disc& disc,
                const CRangeFilterWeights& weights, FixedBlend blend, KRTCore::RowShare& share)
{
    const int width = in.Width();
    std::vector<Contribution> sums(width);
    for (const int y : share) {
        const auto* centres = in[y];
        std::ranges::fill(sums, Contribution{});
        const int lastDy = std::min(disc.HalfHeight(), in.Height() - 1 - y);
        for (int dy = -std::min(disc.HalfHeight(), y); dy <= lastDy; ++dy) {
            for (int dx = -disc.HalfWidth(dy); dx <= disc.HalfWidth(dy); ++dx) {
                // With dx = -2 the first two pixels have no such neighbour, so the loop starts at
                // pixel 2; with dx = 2 it starts at 0 and stops two early.
                const int first = std::max(-dx, 0);
                AddNeighbours(centres + first, in[y + dy] + first + dx, weights.ByDifference(), &sums[first],
                              width - std::abs(dx));
            }
        }
        auto* row = out[y];
        for (int x = 0; x < width; ++x)
            row[x] = blend(RangeWeightedMean(centres[x], sums[x]), centres[x]);
    }
}

} // namespace

CDIBPtr RangeFilterDisc(CDIBPtr plane, const RangeFilterSettings& settings, const KRTCore::Progress& progress)
{
    if (!plane)
        return {};

    const Disc disc(std::max(settings.radius, 0), plane->GetSize());
    const CRangeFilterWeights weights(plane->Is16BitPerChannel() ? Grey16::kMax : Grey8::kMax, settings.scale,
                                      disc.Area());
    const FixedBlend blend(settings.weight);
    const auto pass = [&](auto in, auto out) {
        return KRTCore::ForEachShare(
            {0, in.Height(), in.Width() * disc.Area()},
            [&](KRTCore::RowShare& share) { FilterRows(in, out, disc, weights, blend, share); },
            progress.PercentAfterEachRow(in.Height()));
    };

    // The bitmaps trade places after a pass, so `plane` holds the newest result. From the second
    // pass on, the bitmap that was passed in is overwritten; an even number of passes returns that
    // one, an odd number the new one.
    CDIBPtr other = NewDIBLike(plane);
    for (int i = 0; i < settings.passes; ++i) {
        if (!RenderSamples<Grey8, Grey16>(plane, other, pass))
            return {};
        plane.swap(other);
    }
    return plane;
}

} // namespace denoise
