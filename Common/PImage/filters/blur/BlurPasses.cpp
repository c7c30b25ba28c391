#include "Common/PImage/filters/blur/BlurPasses.h"

#include "Common/KRTCore/Dispatch.h"
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/filters/blur/Transpose.h"

#include <memory>

namespace blur {

namespace {

/// So many samples are whole vectors in every loop of the line filter.
constexpr int kVectorLanes = 32;

/// In pixels. The sums of a strip of columns should stay in the first-level cache.
constexpr int kWidestStrip = 1024;

constexpr int DivideRoundingUp(int value, int divisor)
{
    return (value - 1) / divisor + 1;
}

/// The lines of one pass, in groups that are filtered together.
struct LineGroups {
    int lines;
    int length;
    int groupSize;

    [[nodiscard]] int First(int group) const { return group * groupSize; }
    [[nodiscard]] int Count(int group) const { return std::min(groupSize, lines - First(group)); }

    /// The row loop over the groups, which still reports every line.
    bool ForEachShare(KRTCore::FunctionRef<void(KRTCore::RowShare&)> work, KRTCore::RowReporter report) const
    {
        const KRTCore::Rows groups = {0, DivideRoundingUp(lines, groupSize), std::int64_t{length} * Count(0)};
        return KRTCore::ForEachShare(groups, work, [&](int group) {
            for (int line = First(group); line < First(group) + Count(group); ++line) {
                if (!report(line))
                    return false;
            }
            return true;
        });
    }
};

/// Wide strips read memory best, and every thread should get as many as the others.
int StripWidth(int width)
{
    const int share = DivideRoundingUp(width, KRTCore::AvailableThreads());
    const int even = DivideRoundingUp(share, DivideRoundingUp(share, kWidestStrip));
    return DivideRoundingUp(even, kVectorLanes) * kVectorLanes;
}

template <class Sample>
bool FilterColumns(const CDIBBits& in, const CDIBBits& out, int channels, const LineKernel& kernel,
                   KRTCore::RowReporter report)
{
    // Fresh memory is first touched in rows. In strips, all threads would fault on the same pages at once.
    out.Clear();

    const LineGroups strips = {in.width, in.height, StripWidth(in.width)};
    const auto filterStrips = [&](KRTCore::RowShare& share) {
        for (const int strip : share) {
            FilterLines<Sample>({in.GetRowFunctor(), out.GetRowFunctor(), in.height,
                                 strips.First(strip) * channels, strips.Count(strip) * channels},
                                kernel);
        }
    };
    return strips.ForEachShare(filterStrips, report);
}

/// Filters a block of rows by turning it on its side, so that its rows lie side by side as columns do.
template <class Sample>
class RowBlockFilter {
public:
    static constexpr int kMostRows = kVectorLanes;

    RowBlockFilter(const CDIBBits& picture, int channels)
        : m_picture(picture), m_channels(channels), m_turned(NewBlock()), m_filtered(NewBlock())
    {
    }

    void Filter(int firstRow, int rows, const LineKernel& kernel)
    {
        Sample* addresses[kMostRows];
        for (int y = 0; y < rows; ++y)
            addresses[y] = reinterpret_cast<Sample*>(m_picture.Row(firstRow + y));
        const auto pictureRow = [&addresses](int y) { return addresses[y]; };
        const auto rowsOf = [rows](Sample* block) {
            return [=](std::ptrdiff_t y) { return block + y * rows; };
        };
        const auto transpose = [](auto... args) { Transpose<Sample>(args...); };

        const int samples = m_picture.width * m_channels;
        const int lanes = rows * m_channels;
        KRTCore::Dispatch(transpose, pictureRow, rowsOf(m_turned.get()), samples, rows);
        FilterLines<Sample>(
            {Positions(m_turned, lanes), Positions(m_filtered, lanes), m_picture.width, 0, lanes}, kernel);
        KRTCore::Dispatch(transpose, rowsOf(m_filtered.get()), pictureRow, rows, samples);
    }

private:
    using Block = std::unique_ptr<Sample[]>;

    [[nodiscard]] Block NewBlock() const
    {
        const std::size_t rows = std::min(m_picture.height, kMostRows);
        return std::make_unique_for_overwrite<Sample[]>(rows * m_picture.width * m_channels);
    }

    /// A turned block holds all the samples of one column of pixels together.
    [[nodiscard]] RowFunctor Positions(const Block& block, int lanes) const
    {
        return {reinterpret_cast<std::uint8_t*>(block.get()), m_picture.width, lanes * int{sizeof(Sample)},
                nullptr};
    }

    const CDIBBits& m_picture;
    int m_channels;
    Block m_turned;
    Block m_filtered;
};

template <class Sample>
bool FilterRows(const CDIBBits& picture, int channels, const LineKernel& kernel, KRTCore::RowReporter report)
{
    const LineGroups blocks = {picture.height, picture.width, RowBlockFilter<Sample>::kMostRows};
    const auto filterBlocks = [&](KRTCore::RowShare& share) {
        RowBlockFilter<Sample> filter(picture, channels);
        for (const int block : share)
            filter.Filter(blocks.First(block), blocks.Count(block), kernel);
    };
    return blocks.ForEachShare(filterBlocks, report);
}

} // namespace

bool RunPasses(const CDIBBits& in, const CDIBBits& out, const LineKernel& kernel,
               const KRTCore::Progress& progress)
{
    const double allLines = static_cast<double>(in.width) + in.height;
    const auto reporterAfter = [&](double earlierLines) {
        return [&, earlierLines](int line) {
            return progress.ReportPercent((earlierLines + line + 1) / allLines);
        };
    };
    return VisitLayout<Grey8, Grey16, Bgr24, Rgba64>(in.format, [&]<class Layout>(Layout) {
        using Sample = typename Layout::Sample;
        return FilterColumns<Sample>(in, out, Layout::kChannels, kernel, reporterAfter(0)) &&
               FilterRows<Sample>(out, Layout::kChannels, kernel, reporterAfter(in.width));
    });
}

} // namespace blur
