/*
 * Splits a bitmap into detail bands and puts it together again. BuildGaussian halves the source
 * repeatedly through Reduce, and Build then lets Expand subtract from each level below the top the
 * enlarged level above it. CollapseTop runs the same Expand with the opposite sign, so a caller
 * works from the coarsest level down to level 0. Within a share of rows, one ColumnSums adds up a
 * few rows downwards, and ReduceRow or ExpandRow finishes the filter across.
 */
#include "Common/PImage/filters/denoise/CLaplacianPyramid.h"

#include "Common/PImage/filters/denoise/RenderSamples.h"

#include <algorithm>
#include <array>

// The kernel is (1, 5, 8, 5, 1) down times the same across. Nothing is rounded between the two directions,
// so a row of column sums gives the same samples as all twenty-five taps would.
namespace {

using namespace denoise;

constexpr std::array<int, 5> kKernel = {1, 5, 8, 5, 1};
constexpr int kReduceTotal = 20 * 20;

/// A fine sample meets only every second tap: these from the three coarse samples around it.
constexpr std::array<int, 3> kEvenTaps = {kKernel[0], kKernel[2], kKernel[4]};
constexpr std::array<int, 3> kOddTaps = {0, kKernel[1], kKernel[3]};
// An even fine pixel lies on a coarse one and weighs it and its neighbours 8, 1 and 1; an odd one
// lies halfway between two and takes 5 of each. Both sets add up to 10, so one divisor serves all
// four pairings of row and column.
constexpr int kExpandTotal = 10 * 10;

template <class Pass>
CDIBPtr RenderLevel(const CDIBPtr& source, CDIBPtr target, const Pass& pass)
{
    return RenderSamples<Grey8, Grey16, Bgr24, Bgra32, Rgba64>(source, std::move(target), pass);
}

// Runs a pass that touches no pixel, just to learn whether RenderLevel takes the format. A pyramid
// of one level calls neither Reduce nor Expand, so nothing else would turn it down.
bool CanBeLevel(const CDIBPtr& bitmap)
{
    return RenderLevel(bitmap, bitmap, [](auto, auto) { return true; }) != nullptr;
}

// Sum has room for the exact result, as the weights add up to at most 20: 8-bit samples reach 255
// × 20 = 5100 in 16 bits, and 16-bit ones 65535 × 20 = 1310700 in 32.
template <class Sum, class Sample, std::size_t Taps>
void SumDown(std::array<const Sample*, Taps> rows, std::array<int, Taps> weights, Sum* __restrict sums,
             int count)
{
    for (int i = 0; i < count; ++i) {
        Sum sum = 0;
        for (std::size_t tap = 0; tap < Taps; ++tap)
            sum += static_cast<Sum>(weights[tap]) * rows[tap][i];
        sums[i] = sum;
    }
}

/// Weighted sums down the columns of a level, with the first and last pixel repeated beyond the row's ends.
template <class Layout>
class ColumnSums {
public:
    using Sample = typename Layout::Sample;
    using Sum = std::conditional_t<sizeof(Sample) == 1, std::uint16_t, std::uint32_t>;

    /// The sums can be read from pixel -kMargin up to `width` + kMargin.
    ColumnSums(PixelRows<const Layout> level, int width)
        : m_level(level), m_sums((std::max<std::size_t>(width, level.Width()) + 2 * kMargin) * kChannels)
    {
    }

    /// The sums around row `y`, from pixel 0 on. The first and last row stand in for those beyond them.
    template <std::size_t Taps>
    const Sum* Around(int y, const std::array<int, Taps>& weights)
    {
        std::array<const Sample*, Taps> rows;
        for (int tap = 0; tap < int{Taps}; ++tap)
            rows[tap] = m_level.Samples(std::clamp(y + tap - int{Taps} / 2, 0, m_level.Height() - 1));

        Sum* const first = &m_sums[kMargin * kChannels];
        KRTCore::Dispatch<SumDown<Sum, Sample, Taps>>(rows, weights, first, m_level.SamplesPerRow());
        // Both margin loops must run outwards, because the second margin pixel is copied from the
        // first. With three channels first[-1] takes first[2], and first[-4] then takes first[-1].
        for (int i = 1; i <= kMargin * kChannels; ++i)
            first[-i] = first[kChannels - i];
        for (std::size_t i = kMargin * kChannels + m_level.SamplesPerRow(); i < m_sums.size(); ++i)
            m_sums[i] = m_sums[i - kChannels];
        // The pointer leads into m_sums, which the next call overwrites, so a row has to be
        // finished before the next is asked for.
        return first;
    }

private:
    static constexpr int kChannels = Layout::kChannels;
    static constexpr int kMargin = 2;

    PixelRows<const Layout> m_level;
    std::vector<Sum> m_sums;
};

/// The weighted sum of one channel across the pixels around `centre`.
template <class Layout, class Sum, std::size_t Taps>
int SumAcross(const Sum* centre, const std::array<int, Taps>& weights)
{
    int sum = 0;
    for (int tap = 0; tap < int{Taps}; ++tap)
        sum += weights[tap] * static_cast<int>(centre[(tap - int{Taps} / 2) * Layout::kChannels]);
    return sum;
}

// Coarse pixel x is centred on fine pixel 2x. A flat 100 sums to 100 × 400 = 40000, and (40000 +
// 200) / 400 is 100 again.
template <class Layout>
void ReduceRow(const typename ColumnSums<Layout>::Sum* sums, typename Layout::Sample* __restrict out,
               int width)
{
    constexpr int kChannels = Layout::kChannels;
    for (int x = 0; x < width; ++x) {
        for (int c = 0; c < kChannels; ++c) {
            const unsigned sum = SumAcross<Layout>(sums + 2 * x * kChannels + c, kKernel);
            out[x * kChannels + c] = (sum + kReduceTotal / 2) / kReduceTotal;
        }
    }
}

template <class Layout>
void ExpandRow(const typename ColumnSums<Layout>::Sum* sums, typename Layout::Sample* __restrict fine,
               int width, int sign)
{
    constexpr int kChannels = Layout::kChannels;
    constexpr int kBias = CLaplacianPyramid::kBias<Layout>;
    const auto expandPixel = [=](int coarseX, int x, const std::array<int, 3>& taps) {
        for (int c = 0; c < kChannels; ++c) {
            // With 8 bits the bias is 127. Over a flat 140 the sum is 14000 - 12700 = 1300, which
            // comes to 13, so subtracting stores 130 as 117, ten below the bias. Adding computes
            // the same 13 and gives back 130, unless the sample was clamped on the way.
            const int sum = SumAcross<Layout>(sums + coarseX * kChannels + c, taps) - kExpandTotal * kBias;
            const int sample = fine[x * kChannels + c] + sign * ((sum + kExpandTotal / 2) / kExpandTotal);
            fine[x * kChannels + c] = std::min(std::max(sample, 0), 2 * kBias);
        }
    };
    for (int x = 0; x < width / 2; ++x) {
        expandPixel(x, 2 * x, kEvenTaps);
        expandPixel(x, 2 * x + 1, kOddTaps);
    }
    // With a width of 5 the loop ends at pixel 3, and pixel 4 comes from coarse pixel 2.
    if (width % 2 != 0)
        expandPixel(width / 2, width - 1, kEvenTaps);
}

template <class Layout>
void ReduceRows(PixelRows<const Layout> fine, PixelRows<Layout> coarse, KRTCore::RowShare& share)
{
    ColumnSums<Layout> sums(fine, fine.Width());
    for (const int y : share)
        KRTCore::Dispatch<ReduceRow<Layout>>(sums.Around(2 * y, kKernel), coarse.Samples(y), coarse.Width());
}

template <class Layout>
void ExpandRows(PixelRows<const Layout> coarse, PixelRows<Layout> fine, int sign, KRTCore::RowShare& share)
{
    ColumnSums<Layout> sums(coarse, fine.Width() / 2);
    for (const int y : share) {
        KRTCore::Dispatch<ExpandRow<Layout>>(sums.Around(y / 2, y % 2 == 0 ? kEvenTaps : kOddTaps),
                                             fine.Samples(y), fine.Width(), sign);
    }
}

/// One of `count` equal parts.
KRTCore::Progress Step(const KRTCore::Progress& progress, int index, int count)
{
    return progress.Stage(static_cast<double>(index) / count, static_cast<double>(index + 1) / count);
}

} // namespace

CDIBPtr CLaplacianPyramid::Reduce(const CDIBPtr& level, const KRTCore::Progress& progress)
{
    if (!level || level->GetWidth() < 2 || level->GetHeight() < 2)
        return {};

    // Rounding up keeps a coarse pixel for the last fine one when a side is odd: 9 becomes 5, then
    // 3, 2 and 1.
    const Size size = {(level->GetWidth() + 1) / 2, (level->GetHeight() + 1) / 2};
    return RenderLevel(level, NewDIB(size, SampleFormat(level->GetFormat())), [&](auto in, auto out) {
        return KRTCore::ForEachShare(
            out.AllRows(), [&](KRTCore::RowShare& share) { ReduceRows(in, out, share); },
            progress.PercentAfterEachRow(out.Height()));
    });
}

bool CLaplacianPyramid::Expand(const CDIBPtr& coarse, const CDIBPtr& fine, Direction direction,
                               const KRTCore::Progress& progress)
{
    const int sign = direction == Direction::Add ? 1 : -1;
    const auto pass = [&](auto in, auto out) {
        return KRTCore::ForEachShare(
            out.AllRows(), [&](KRTCore::RowShare& share) { ExpandRows(in, out, sign, share); },
            progress.PercentAfterEachRow(out.Height()));
    };
    return RenderLevel(coarse, fine, pass) != nullptr;
}

bool CLaplacianPyramid::BuildGaussian(const CDIBPtr& source, int count, const KRTCore::Progress& progress)
{
    // The levels are gathered here and moved to m_levels at the end, so that an early return
    // leaves the pyramid cleared.
    std::vector<CDIBPtr> levels = {source};
    Clear();
    if (count <= 0 || !CanBeLevel(source))
        return false;

    for (int i = 0; i < count - 1; ++i) {
        levels.push_back(Reduce(levels.back(), Step(progress, i, count - 1)));
        if (!levels.back())
            return false;
    }
    m_levels = std::move(levels);
    return true;
}

bool CLaplacianPyramid::Build(const CDIBPtr& source, int count, const KRTCore::Progress& progress)
{
    if (!BuildGaussian(source, count, Step(progress, 0, 2)))
        return false;

    // From fine to coarse, so that each level is still a picture when it is subtracted.
    const KRTCore::Progress subtracting = Step(progress, 1, 2);
    for (int i = 0; i < count - 1; ++i) {
        if (!Expand(m_levels[i + 1], m_levels[i], Direction::Subtract, Step(subtracting, i, count - 1))) {
            // Level 0 is the source itself, so by now it may already hold details instead of the
            // picture.
            Clear();
            return false;
        }
    }
    return true;
}

CDIBPtr CLaplacianPyramid::CollapseTop(const KRTCore::Progress& progress)
{
    const int top = GetLevelCount() - 1;
    if (top < 1 || !Expand(m_levels[top], m_levels[top - 1], Direction::Add, progress))
        return {};
    // The new top stays in the pyramid as well as going to the caller, who needs ReplaceTop if
    // further work on it yields another bitmap.
    m_levels.pop_back();
    return m_levels.back();
}

CDIBPtr CLaplacianPyramid::GetLevel(int index) const
{
    return index >= 0 && index < GetLevelCount() ? m_levels[index] : nullptr;
}
