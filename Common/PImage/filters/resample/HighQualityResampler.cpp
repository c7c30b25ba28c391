/*
 * Resizes an image in one or two passes, chosen by how far each side shrinks. If both sides stay
 * above two thirds of the source, a five-tap cubic runs, otherwise a wider windowed filter that
 * divides by its total weight. Both build one contribution list per target column and row for
 * SeparablePass, which does its arithmetic through the sums types here. Where neither side
 * shrinks, the edge pass then refines what the cubic left in the target, so it has to come second.
 */
#include "Common/PImage/filters/resample/HighQualityResampler.h"

#include "Common/PImage/core/Render.h"
#include "Common/PImage/filters/resample/HighQualityEdgePass.h"
#include "Common/PImage/filters/resample/HighQualityKernels.h"
#include "Common/PImage/filters/resample/SeparablePass.h"

#include <ranges>

namespace Resample {
namespace {

constexpr int kSmallestSide = 8;
constexpr float kMostSharpness = 1.5F;
constexpr int kColours = 3;

/// A row counts once in the cubic pass, and four times in the edge pass that may follow.
constexpr int kStepsPerRow = 5;

/// What both kinds of first pass do alike: they carry unrounded sums from one direction to the other.
/// A plane beyond the colours sums the weights themselves.
template <class LayoutType, class WeightType, int Planes>
struct UnroundedSums {
    using Layout = LayoutType;
    using Weight = WeightType;
    using Filtered = Block<Weight, Planes>;

    static void Along(ResampleContribList<Weight> list, Lines<PixelBlock<Layout>> columns, Filtered& result)
    {
        // Plane 3, which only the windowed sums have, takes a value of 1 from each line and so
        // adds up the bare weights. Down weighs that plane like the colours, so it ends as the
        // product of the column and row totals.
        const auto valueOf = [](const PixelBlock<Layout>& column, int plane, int lane) {
            return plane < kColours ? Channels<Layout>::Get(column, plane, lane) : 1;
        };
        Filtered sums;
        WeighLines(list, columns, sums, valueOf);
        result = sums;
    }

    /// Makes pixels of `finish(sums, channel, lane)`, with an alpha of 0.
    template <class Finish>
    static void DownAndFinish(ResampleContribList<Weight> list, Lines<Filtered> rows,
                              PixelBlock<Layout>& result, const Finish& finish)
    {
        Filtered sums;
        WeighLines(list, rows, sums,
                   [](const Filtered& row, int plane, int lane) { return row.planes[plane][lane]; });
        ForEachLane([&](int lane) {
            Channels<Layout>::Set(result, lane, [&](int channel) {
                return channel < kColours ? finish(sums, channel, lane) : 0;
            });
        });
    }
};

template <class Layout>
struct CubicSums : UnroundedSums<Layout, WeightFor<Layout>, kColours> {
    static void Down(auto list, auto rows, PixelBlock<Layout>& result)
    {
        CubicSums::DownAndFinish(list, rows, result, [](const auto& sums, int channel, int lane) {
            // Each direction has multiplied by 1024, so the sum carries 20 bits of fraction: a
            // sample of 200 under weights that add up to 1024 both ways is 209715200, which shifts
            // back to 200. The clamp is needed because negative weights can push a sum out of
            // range.
            if constexpr (std::is_integral_v<WeightFor<Layout>>)
                return std::clamp(sums.planes[channel][lane] >> 2 * kIntWeightBits, 0, Layout::kMax);
            else
                return KRTCore::TruncateUpTo<Layout::kMax>(sums.planes[channel][lane]);
        });
    }
};

template <class Layout>
struct WindowedSums : UnroundedSums<Layout, float, kColours + 1> {
    static void Down(auto list, auto rows, PixelBlock<Layout>& result)
    {
        WindowedSums::DownAndFinish(list, rows, result, [](const auto& sums, int channel, int lane) {
            // The windowed weights are not normalised. Dividing by their total also cancels the
            // factor of 1024 that KeysWeight<int> puts into the weights for 8-bit samples.
            const float total = sums.planes[kColours][lane];
            const float divisor = total != 0 ? total : 1; // Such a pixel is replaced afterwards.
            return KRTCore::TruncateUpTo<Layout::kMax>(sums.planes[channel][lane] * (1 / divisor) + 0.5F);
        });
    }
};

template <class Weight>
ContribLists<Weight> CubicLists(const Axis& axis, float sharpness)
{
    constexpr int kReach = 2;
    constexpr std::size_t kTaps = 2 * kReach + 1;
    const auto fill = [&](int line, ResampleContrib<Weight>* entries) {
        const float position = axis.CentredPosition(line);
        const int centre = axis.Nearest(position);
        for (int offset = -kReach; offset <= kReach; ++offset) {
            const float weight = SharpnessCubic(sharpness, SteppedDistance(position, centre, offset));
            *entries++ = {axis.Limit(centre + offset), ToWeight<Weight>(weight)};
        }
        return kTaps;
    };
    return {axis.TargetSize(), kTaps, fill};
}

/// The Keys cubic, stretched over four target lines or as far as is affordable.
template <class TableWeight>
ContribLists<float> WindowedLists(const Axis& axis)
{
    constexpr double kMostReach = 16;
    const double sourceSize = axis.SourceSize();
    // From 400 to 100 the reach is min(8, 199, 16) = 8 source lines to each side, and stepsPerLine
    // becomes 64, so distance 8 meets the kernel's end at step 512. Sides of at least
    // kSmallestSide keep the second bound at 3 or more, and the reach above 0.
    const auto reach =
        static_cast<float>(std::min({2 * sourceSize / axis.TargetSize(), sourceSize / 2 - 1, kMostReach}));
    const float stepsPerLine = 2 * kTableSteps / reach;
    const auto room = KRTCore::Truncate<std::size_t>(2 * reach) + 2;

    const auto fill = [&](int line, ResampleContrib<float>* entries) {
        const float position = axis.Position(line);
        const int first = std::max(KRTCore::Truncate(position - reach) + 1, 0);
        const int last = axis.Limit(KRTCore::Truncate(position + reach));
        std::size_t count = 0;
        for (int index = first; index <= last && count < room; ++index) {
            const int step = KRTCore::Truncate(Distance(position, index) * stepsPerLine);
            entries[count++] = {index, static_cast<float>(KeysWeight<TableWeight>(step))};
        }
        if (count == 0)
            entries[count++] = {last, 0};
        return count;
    };
    return {axis.TargetSize(), room, fill};
}

bool WeighsNothing(ResampleContribList<float> list)
{
    float total = 0;
    for (const ResampleContrib<float>& entry : list)
        total += entry.weight;
    return total == 0;
}

/// Along an axis that grows, the window is narrower than a pixel and may fall between two. There the target
/// gets the nearest pixel of the source.
template <class Layout>
void FillGaps(PixelRows<const Layout> in, PixelRows<Layout> out, const ContribLists<float>& columnLists,
              const ContribLists<float>& rowLists)
{
    const Axis across(in.Width(), out.Width());
    const Axis down(in.Height(), out.Height());
    std::vector<int> gapColumns;
    for (int x = 0; x < out.Width(); ++x) {
        if (WeighsNothing(columnLists[x]))
            gapColumns.push_back(x);
    }

    KRTCore::ForEachRow(out.AllRows(), [&](int y) {
        // Position is uncentred here as in WindowedLists, so the nearest pixel is sought where the
        // window lay.
        const typename Layout::Pixel* from = in[down.Nearest(down.Position(y))];
        const auto fill = [&](int x) {
            const typename Layout::Pixel pixel = from[across.Nearest(across.Position(x))];
            out[y][x] = MakePixel<Layout>(pixel.r, pixel.g, pixel.b, 0);
        };
        // A row without weight has to be filled right across, any other row only in the columns
        // gathered above.
        if (WeighsNothing(rowLists[y]))
            std::ranges::for_each(std::views::iota(0, out.Width()), fill);
        else
            std::ranges::for_each(gapColumns, fill);
    });
}

template <class Layout>
bool WindowedPass(PixelRows<const Layout> in, PixelRows<Layout> out, KRTCore::RowReporter report)
{
    const auto columnLists = WindowedLists<WeightFor<Layout>>({in.Width(), out.Width()});
    const auto rowLists = WindowedLists<WeightFor<Layout>>({in.Height(), out.Height()});
    if (!SeparablePass<WindowedSums<Layout>>(in, out, columnLists, rowLists).Run(out.AllRows(), report))
        return false;
    // When neither side grows, the reach is at least 2 source lines, so no window falls between
    // two of them.
    if (out.Width() > in.Width() || out.Height() > in.Height())
        FillGaps(in, out, columnLists, rowLists);
    return true;
}

template <class Layout>
bool CubicPass(PixelRows<const Layout> in, PixelRows<Layout> out, float sharpness,
               KRTCore::RowReporter report)
{
    const auto columnLists = CubicLists<WeightFor<Layout>>({in.Width(), out.Width()}, sharpness);
    const auto rowLists = CubicLists<WeightFor<Layout>>({in.Height(), out.Height()}, sharpness);
    return SeparablePass<CubicSums<Layout>>(in, out, columnLists, rowLists).Run(out.AllRows(), report);
}

/// Five taps are enough until a side shrinks to two thirds.
bool SuitsCubic(int sourceSize, int targetSize)
{
    // The bound is exclusive: going from 300 to 201 suits the cubic, from 300 to 200 does not.
    return targetSize > sourceSize * 2.0 / 3;
}

template <class Layout>
bool HighQualityFirstPass(PixelRows<const Layout> in, PixelRows<Layout> out, const CResampleParams& params)
{
    if (SuitsCubic(in.Width(), out.Width()) && SuitsCubic(in.Height(), out.Height()))
        return CubicPass(in, out, params.sharpness, params.progress.EachRow(kStepsPerRow * out.Height()));
    return WindowedPass(in, out, params.progress.EachRow(out.Height()));
}

template <class Layout>
bool RunPasses(PixelRows<const Layout> in, PixelRows<Layout> out, const CResampleParams& params)
{
    if (!HighQualityFirstPass(in, out, params))
        return false;
    const int height = out.Height();
    // This returns after every windowed pass, since that one is chosen only when a side shrinks to
    // two thirds or less. The edge pass therefore meets cubic output only.
    if (out.Width() < in.Width() || height < in.Height())
        return true;
    // Carries on from the rows of the cubic pass: at a height of 100, row 0 reports 104 of 500 and
    // row 99 reports 500.
    return HighQualityEdgePass(in, out, params, [&](int row) {
        return params.progress.Report(height + (kStepsPerRow - 1) * (row + 1), kStepsPerRow * height);
    });
}

} // namespace

bool IsLargeEnoughForHighQuality(Size size)
{
    return size.width >= kSmallestSide && size.height >= kSmallestSide;
}

CDIBPtr ResampleHighQuality(const CDIBPtr& source, const CDIBPtr& target, const CResampleParams& params)
{
    const Size from = source->GetSize();
    const Size to = target->GetSize();
    // Tested as a positive range, so that a NaN would be turned away too.
    const bool sharpnessInRange = params.sharpness >= 0 && params.sharpness <= kMostSharpness;
    if (from == to || !IsLargeEnoughForHighQuality(from) || !IsLargeEnoughForHighQuality(to) ||
        !sharpnessInRange)
        return {};
    return RenderInto<Bgr24, Rgba64>(source, target,
                                     [&](auto in, auto out) { return RunPasses(in, out, params); });
}

} // namespace Resample
