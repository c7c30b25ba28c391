/*
 * Sharpens 64-bit pixels by their luminance, against a separable blur that is worked out row by
 * row instead of for the whole picture. SharpenFast16 turns down a radius or amount that is too
 * small and hands the rows to SharpenRows, which gives each share of rows a SlidingWindow of its
 * own. The window converts and smooths rows as they come within reach, blurs down across them,
 * applies the gain and converts back. TakesFastPath must be asked first, since the upper limit of
 * the radius is checked there and nowhere else.
 */
#include "Common/PImage/filters/sharpen/FastPath.h"

#include "Common/PImage/core/Render.h"
#include "Common/PImage/core/YCbCr.h"
#include "Common/PImage/filters/sharpen/GainRule.h"
#include "Common/PImage/filters/sharpen/StageProgress.h"

#include <algorithm>
#include <cstdlib>

namespace sharpen {

namespace {

using Sample = Rgba64::Sample;
using Pixel = Rgba64::Pixel;

/// Below this radius the weighted sums fit an int.
constexpr float kRadiusLimit = 16.0F;
constexpr int kWidestFalloff = 100;
constexpr int kRowsPerReport = 100;

void AddWeighted(const Sample* samples, int weight, int* __restrict sums, int count)
{
    for (int x = 0; x < count; ++x)
        sums[x] += weight * samples[x];
}

/// Rounds down. In double precision the quotient's whole part is exact, and the division vectorises.
Sample Mean(int sum, int weight)
{
    return KRTCore::TruncateUpTo<Rgba64::kMax>(static_cast<double>(sum) / weight);
}

/// The blur along one axis. A tap weighs the square of its distance from the first place beyond the kernel,
/// and taps outside the picture are left out.
struct Kernel {
    int radius;
    int length; ///< Of the axis.

    // At radius 2 the taps from -2 to 2 weigh 1, 4, 9, 4 and 1.
    [[nodiscard]] int Weight(int tap) const
    {
        return (radius + 1 - std::abs(tap)) * (radius + 1 - std::abs(tap));
    }
    [[nodiscard]] int FirstTap(int position) const { return -std::min(radius, position); }
    [[nodiscard]] int LastTap(int position) const { return std::min(radius, length - 1 - position); }

    // Near a border fewer taps count, and dividing by their own total keeps an even area even: at
    // radius 2 it is 19 inside and 14 at position 0. The greatest total, at radius 15, is 2736,
    // and 2736 * 65535 = 179,303,760 fits an int.
    [[nodiscard]] int TotalWeight(int position) const
    {
        int total = 0;
        for (int tap = FirstTap(position); tap <= LastTap(position); ++tap)
            total += Weight(tap);
        return total;
    }
};

/// The source rows around the one being sharpened, each converted and smoothed along its length once.
class SlidingWindow {
public:
    // Loading begins up to a radius above the first row, or at the top of the picture. The initial
    // value of m_nextRow is computed with m_down, which must therefore stay declared before it.
    SlidingWindow(PixelRows<const Rgba64> source, int radius, int firstRow)
        : m_source(source),
          m_across{radius, source.Width()},
          m_down{radius, source.Height()},
          m_nextRow(firstRow + m_down.FirstTap(firstRow)),
          m_slots(std::min(2 * radius + 1, source.Height()), Slot(source.Width())),
          m_totalsAcross(source.Width()),
          m_sums(source.Width()),
          m_luma(source.Width())
    {
        for (int x = 0; x < source.Width(); ++x)
            m_totalsAcross[x] = m_across.TotalWeight(x);
    }

    /// For one row after another. `out` keeps its alpha, and may be that row of the source.
    void SharpenRow(int y, const UniformGain<Sample>& gain, Pixel* out)
    {
        // Rows must be asked for in rising order, because loading one overwrites the oldest. At
        // radius 2 there are five slots: row 10 needs rows 8 to 12, and row 12 takes the slot of
        // row 7.
        while (m_nextRow <= y + m_down.LastTap(y))
            Load(m_nextRow++);
        BlurDown(y, m_luma.data());

        const Slot& row = SlotOf(y);
        const int width = m_source.Width();
        // The blur and the output share m_luma. That works because the gain reads a sample's blur
        // before it writes that sample, and looks at no neighbours.
        gain.SharpenRow(row.y.data(), m_luma.data(), m_luma.data(), width);
        YCbCrRowToRGB<Rgba64>(m_luma.data(), row.cb.data(), row.cr.data(), out, width, FourthChannel::Keep);
    }

private:
    struct Slot {
        explicit Slot(int width) : y(width), cb(width), cr(width), smoothed(width) {}

        std::vector<Sample> y, cb, cr, smoothed;
    };

    // At most 2 * radius + 1 rows in succession are needed at once, and there are as many slots,
    // or one for each row of a lower picture, so no two of them meet in a slot.
    Slot& SlotOf(int y) { return m_slots[y % m_slots.size()]; }

    void Load(int y)
    {
        Slot& slot = SlotOf(y);
        const int width = m_source.Width();
        RGBRowToYCbCr<Rgba64>(m_source[y], slot.y.data(), slot.cb.data(), slot.cr.data(), width);

        std::ranges::fill(m_sums, 0);
        // Goes tap by tap instead of pixel by pixel, so that the inner loop is a plain multiply
        // and add. A tap of -2 adds sample 0 to sum 2 and covers two places fewer. The bounds keep
        // every shift shorter than the row.
        for (int tap = m_across.FirstTap(width - 1); tap <= m_across.LastTap(0); ++tap) {
            KRTCore::Dispatch<AddWeighted>(slot.y.data() + std::max(tap, 0), m_across.Weight(tap),
                                           m_sums.data() + std::max(-tap, 0), width - std::abs(tap));
        }
        KRTCore::Dispatch([width](const int* sums, const int* totals,
                                  Sample* out) { std::transform(sums, sums + width, totals, out, Mean); },
                          m_sums.data(), m_totalsAcross.data(), slot.smoothed.data());
    }

    void BlurDown(int y, Sample* blurred)
    {
        const int width = m_source.Width();
        std::ranges::fill(m_sums, 0);
        for (int tap = m_down.FirstTap(y); tap <= m_down.LastTap(y); ++tap)
            KRTCore::Dispatch<AddWeighted>(SlotOf(y + tap).smoothed.data(), m_down.Weight(tap), m_sums.data(),
                                           width);
        // Down a column the total is the same for the whole row, unlike across, where it changes
        // near both ends.
        KRTCore::Dispatch(
            [width, total = m_down.TotalWeight(y)](const int* sums, Sample* out) {
                std::transform(sums, sums + width, out, [total](int sum) { return Mean(sum, total); });
            },
            m_sums.data(), blurred);
    }

    PixelRows<const Rgba64> m_source;
    Kernel m_across;
    Kernel m_down;
    int m_nextRow;
    std::vector<Slot> m_slots;
    std::vector<int> m_totalsAcross;
    std::vector<int> m_sums;
    std::vector<Sample> m_luma;
};

bool SharpenRows(PixelRows<const Rgba64> in, PixelRows<Rgba64> out, const CUnsharpMaskParams& params)
{
    const int radius = KRTCore::Truncate(params.radius);
    const UniformGain<Sample> gain(params);
    // Equal first rows mean that source and result are one bitmap.
    const bool inPlace = in[0] == out[0];

    // The neighbours of a share read its outer rows, which therefore reach the source only when all are done.
    std::vector<std::vector<Pixel>> deferred(inPlace ? in.Height() : 0);
    const auto sharpenShare = [&](KRTCore::RowShare& share) {
        SlidingWindow window(in, radius, share.FirstRow());
        for (const int y : share) {
            Pixel* target = out[y];
            if (!inPlace) {
                std::copy_n(in[y], in.Width(), target); // For the alpha.
            } else if (y - share.FirstRow() < radius || share.EndRow() - y <= radius) {
                deferred[y].assign(in[y], in[y] + in.Width());
                target = deferred[y].data();
            }
            window.SharpenRow(y, gain, target);
        }
    };
    if (!KRTCore::ForEachShare(in.AllRows(), sharpenShare,
                               StageReporter(Stage::Luminance, params.progress, in.Height(), kRowsPerReport)))
        return false;

    // Rows that were not held back have an empty entry here and copy nothing.
    for (int y = 0; y < std::ssize(deferred); ++y)
        std::ranges::copy(deferred[y], out[y]);
    return true;
}

} // namespace

// The falloff of 100 and any develop settings are left to the other route, as are formats other
// than 64-bit.
bool TakesFastPath(PixelFormat format, const UnsharpMaskSettings& settings)
{
    return settings.allowFastPath && format == PF_RGBA64 && settings.falloff != kWidestFalloff &&
           settings.radius < kRadiusLimit && !settings.develop;
}

bool SharpenFast16(const CDIBPtr& source, const CDIBPtr& result, const CUnsharpMaskParams& params)
{
    const auto pass = [&](auto in, auto out) { return SharpenRows(in, out, params); };
    return params.radius >= 1 && params.amount > 0 && RenderInto<Rgba64>(source, result, pass);
}

} // namespace sharpen
