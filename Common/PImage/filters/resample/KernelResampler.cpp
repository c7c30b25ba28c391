#include "Common/PImage/filters/resample/KernelResampler.h"

#include "Common/PImage/filters/resample/ResampleKernels.h"
#include "Common/PImage/filters/resample/SeparablePass.h"
#include "Common/PImage/framework/FilterFrame.h"

namespace Resample {
namespace {

// Truncation leaves a list's weights a little short of 65536. Alpha and the single-precision sums make up
// for that by dividing by one less, and by rounding.
constexpr int kRoundedUnit = (1 << kWeightBits) - 1;

/// The arithmetic of the kernel resampler, which rounds to whole samples after each direction. `Sum` is int
/// for 8-bit samples. For 16-bit samples it is double, which holds every sum exactly, or float.
template <class LayoutType, class Sum>
struct FixedPoint {
    using Layout = LayoutType;
    using Weight = int;
    using Filtered = PixelBlock<Layout>;

    static int Finish(Sum sum, int channel)
    {
        if constexpr (std::is_same_v<Sum, float>)
            return KRTCore::RoundHalfEvenUpTo<Layout::kMax>(sum / kRoundedUnit);
        else if (channel == Layout::kColourChannels)
            return KRTCore::RoundHalfEvenUpTo<Layout::kMax>(sum * (1.0 / kRoundedUnit));
        else if constexpr (std::is_same_v<Sum, double>)
            return KRTCore::TruncateUpTo<Layout::kMax>(sum / (1 << kWeightBits));
        else
            return std::clamp(sum >> kWeightBits, 0, Layout::kMax);
    }

    /// Where all pixels of the list are equal the result is that pixel, which the sum would darken.
    static void Along(ResampleContribList<int> list, Lines<Filtered> lines, Filtered& __restrict result)
    {
        const Filtered& first = lines[list.front().index];
        Block<Sum, Layout::kChannels> sums;
        std::uint32_t differences[kLanes] = {};
        const auto channelOf = [](const Filtered& line, int channel, int lane) {
            return Channels<Layout>::Get(line, channel, lane);
        };
        WeighLines(list, lines, sums, channelOf, [&](const Filtered& line, int lane) {
            for (int plane = 0; plane < Filtered::kPlanes; ++plane)
                differences[lane] |= line.planes[plane][lane] ^ first.planes[plane][lane];
        });

        ForEachLane([&](int lane) {
            Channels<Layout>::Set(result, lane,
                                  [&](int channel) { return Finish(sums.planes[channel][lane], channel); });
            const std::uint32_t flat = differences[lane] == 0 ? ~0U : 0;
            for (int plane = 0; plane < Filtered::kPlanes; ++plane) {
                std::uint32_t& word = result.planes[plane][lane];
                word = (word & ~flat) | (first.planes[plane][lane] & flat);
            }
        });
    }

    static constexpr auto Down = Along;
};

/// Reports each whole percent of the caller's range once, as the rows bring it about.
class PercentReporter {
public:
    PercentReporter(const KRTCore::Progress& progress, int rows)
        : m_progress(progress),
          m_rows(rows),
          m_start(KRTCore::Truncate(progress.start * 100)),
          m_range(KRTCore::Truncate(progress.end * 100) - static_cast<double>(m_start))
    {
    }

    [[nodiscard]] bool Report(int done)
    {
        if (KRTCore::MulDiv(done, 100, m_rows) == KRTCore::MulDiv(done - 1, 100, m_rows))
            return true;
        const auto gained =
            KRTCore::RoundHalfAway<std::int64_t>(static_cast<double>(done) / m_rows * m_range);
        if (gained <= m_gained)
            return true;
        m_gained = gained;
        return m_progress.Report(KRTCore::Saturate<int>(m_start + gained), 100);
    }

private:
    KRTCore::Progress m_progress;
    int m_rows;
    int m_start;
    double m_range;
    std::int64_t m_gained = -1;
};

template <class Sum, class Layout>
bool ResampleSeparable(PixelRows<const Layout> in, PixelRows<Layout> out, const Kernel& kernel,
                       KRTCore::Rows rows, const KRTCore::Progress& progress)
{
    const ContribLists<int> columnLists = CalcContributions(kernel, in.Width(), out.Width());
    const ContribLists<int> rowLists = CalcContributions(kernel, in.Height(), out.Height());
    PercentReporter reporter(progress, rows.Count());
    return SeparablePass<FixedPoint<Layout, Sum>>(in, out, columnLists, rowLists).Run(rows, [&](int y) {
        return reporter.Report(y - rows.first + 1);
    });
}

} // namespace

CDIBPtr ResampleWithKernel(const CDIBPtr& source, const CDIBPtr& target, const CResampleParams& params)
{
    const std::optional<KRTCore::Rows> rows = RowsToCompute(params, target->GetSize());
    if (!rows)
        return {};

    const Kernel kernel = ChooseKernel(params.method, target->GetSize());
    const auto pass = [&]<class Layout>(PixelRows<const Layout> in, PixelRows<Layout> out) {
        if constexpr (std::is_same_v<Layout, Rgba64>) {
            if (params.useVectorUnit)
                return ResampleSeparable<float>(in, out, kernel, *rows, params.progress);
        }
        using Sum = std::conditional_t<sizeof(typename Layout::Sample) == 1, int, double>;
        return ResampleSeparable<Sum>(in, out, kernel, *rows, params.progress);
    };
    return RenderInto<Grey8, Grey16, Bgr24, Bgra32, Rgba64>(source, target, pass);
}

} // namespace Resample
