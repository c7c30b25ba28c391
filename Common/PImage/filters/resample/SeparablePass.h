#pragma once

#include "Common/KRTCore/Dispatch.h"
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/PixelRows.h"
#include "Common/PImage/filters/resample/LineWindow.h"

namespace Resample {

/// Sums weight × `valueOf(line, plane, lane)` over a list, for every value of `sums`.
/// `inspect(line, lane)` sees every line but the first on the way.
template <class Weight, class Line, class Sum, int Planes, class ValueOf, class Inspect>
void WeighLines(ResampleContribList<Weight> list, Lines<Line> lines, Block<Sum, Planes>& sums,
                const ValueOf& valueOf, const Inspect& inspect)
{
    const auto product = [&](ResampleContrib<Weight> entry, int plane, int lane) {
        return static_cast<Sum>(entry.weight) * static_cast<Sum>(valueOf(lines[entry.index], plane, lane));
    };
    const ResampleContrib<Weight> first = list.front();
    ForEachLane([&](int lane) {
        for (int plane = 0; plane < Planes; ++plane)
            sums.planes[plane][lane] = product(first, plane, lane);
    });
    for (const ResampleContrib<Weight> entry : list.subspan(1)) {
        asm volatile(""); // Or GCC would fuse two turns of this loop, and fail to vectorise the outcome.
        ForEachLane([&](int lane) {
            inspect(lines[entry.index], lane);
            for (int plane = 0; plane < Planes; ++plane)
                sums.planes[plane][lane] += product(entry, plane, lane);
        });
    }
}

template <class Weight, class Line, class Sums, class ValueOf>
void WeighLines(ResampleContribList<Weight> list, Lines<Line> lines, Sums& sums, const ValueOf& valueOf)
{
    WeighLines(list, lines, sums, valueOf, [](const Line&, int) {});
}

/// Resizes along the rows and then down the columns, without a picture in between: each thread keeps only
/// the filtered rows that its next target rows draw on. The arithmetic is left to
///
///     struct Arithmetic {
///         using Layout, Weight;
///         using Filtered = Block<...>; // Of 32-bit values: pixels between the two directions.
///         static void Along(ResampleContribList<Weight>, Lines<PixelBlock<Layout>> columns, Filtered&);
///         static void Down(ResampleContribList<Weight>, Lines<Filtered> rows, PixelBlock<Layout>&);
///     };
template <class Arithmetic>
class SeparablePass {
public:
    using Layout = typename Arithmetic::Layout;
    using Lists = ContribLists<typename Arithmetic::Weight>;

    SeparablePass(PixelRows<const Layout> in, PixelRows<Layout> out, const Lists& columns, const Lists& rows)
        : m_in(in), m_out(out), m_columns(columns), m_rows(rows)
    {
        const int blocks = (out.Width() - 1) / kLanes + 1;
        m_panels = (blocks - 1) / MostBlocksInPanel(blocks) + 1;
        m_blocksInPanel = (blocks - 1) / m_panels + 1;
    }

    /// Computes these rows of the target. False when the reporter stopped it.
    [[nodiscard]] bool Run(KRTCore::Rows rows, KRTCore::RowReporter report) const
    {
        const int count = rows.Count();
        const std::int64_t costOfRow = m_out.Width() + Area(m_in.GetSize()) / m_out.Height();
        return KRTCore::ForEachShare(
            {0, m_panels * count, costOfRow / m_panels},
            [&](KRTCore::RowShare& share) {
                Worker worker(*this);
                for (const int step : share)
                    worker.ComputeRow(step / count, rows.first + step % count);
            },
            [&](int step) { return (step + 1) % m_panels != 0 || report(rows.first + step / m_panels); });
    }

private:
    using Filtered = typename Arithmetic::Filtered;

    static std::int64_t Area(Size size) { return std::int64_t{size.width} * size.height; }

    /// A picture that is squeezed flat needs most of its rows at once. Such a target is made in upright
    /// panels, so that the windows of all threads together take at most half as much memory as the picture.
    [[nodiscard]] int MostBlocksInPanel(int blocks) const
    {
        constexpr std::size_t kNegligibleBytes = 64 << 10;
        const std::size_t pictureBytes =
            std::max(Area(m_in.GetSize()), Area(m_out.GetSize())) * sizeof(typename Layout::Pixel);
        const std::size_t allowed =
            std::max(pictureBytes / 2 / KRTCore::AvailableThreads(), kNegligibleBytes);
        const std::size_t slots = LineWindow<Filtered>::SlotsFor(m_rows.WidestRange(), m_in.Height());
        return static_cast<int>(std::clamp<std::size_t>(allowed / (slots * sizeof(Filtered)), 1, blocks));
    }

    class Worker;

    PixelRows<const Layout> m_in;
    PixelRows<Layout> m_out;
    const Lists& m_columns;
    const Lists& m_rows;
    int m_panels;
    int m_blocksInPanel;
};

/// One thread's windows, and its work in them.
template <class Arithmetic>
class SeparablePass<Arithmetic>::Worker {
public:
    explicit Worker(const SeparablePass& pass)
        : m_pass(pass),
          m_sourceColumns(pass.m_columns.WidestRange(), pass.m_in.Width(), 1),
          m_filteredRows(pass.m_rows.WidestRange(), pass.m_in.Height(), pass.m_blocksInPanel)
    {
    }

    void ComputeRow(int panel, int y)
    {
        if (panel != m_panel)
            StartPanel(panel);
        m_filteredRows.Cover(m_pass.m_rows.Range(y), [this](int firstRow) {
            KRTCore::Dispatch([this, firstRow] { FilterAlongRows(firstRow); });
        });
        KRTCore::Dispatch([this, y] { FilterDownColumns(y); });
    }

private:
    void StartPanel(int panel)
    {
        const int fullWidth = m_pass.m_blocksInPanel * kLanes;
        m_panel = panel;
        m_left = panel * fullWidth;
        m_width = std::min(fullWidth, m_pass.m_out.Width() - m_left);
        m_filteredRows.Clear();
    }

    /// Brings sixteen source rows to the target's width, with the rows as the lanes.
    void FilterAlongRows(int firstRow)
    {
        const PixelRows<const Layout> in = m_pass.m_in;
        LaneRows rows;
        for (int lane = 0; lane < kLanes; ++lane) {
            const int y = firstRow + std::min(lane, in.Height() - 1 - firstRow);
            rows[lane] = reinterpret_cast<const std::uint8_t*>(in[y]);
        }

        const Lines<PixelBlock<Layout>> columns = m_sourceColumns.At(0);
        const auto load = [&](int x) {
            LoadColumns<Layout>(rows, x, in.Width(), [&](std::size_t i) -> auto& { return columns[x + i]; });
        };

        m_sourceColumns.Clear();
        Filtered tile[kLanes] = {};
        for (int x = 0; x < m_width; x += kLanes) {
            for (int i = 0; i < std::min(kLanes, m_width - x); ++i) {
                m_sourceColumns.Cover(m_pass.m_columns.Range(m_left + x + i), load);
                Arithmetic::Along(m_pass.m_columns[m_left + x + i], columns, tile[i]);
            }
            const Lines<Filtered> filtered = m_filteredRows.At(x / kLanes);
            for (int plane = 0; plane < Filtered::kPlanes; ++plane) {
                Transpose<kLanes>([&](int i) { return tile[i].planes[plane]; },
                                  [&](std::size_t lane) { return filtered[firstRow + lane].planes[plane]; });
            }
        }
    }

    void FilterDownColumns(int y) const
    {
        const auto list = m_pass.m_rows[y];
        typename Layout::Pixel* pixels = m_pass.m_out[y] + m_left;
        for (int x = 0; x < m_width; x += kLanes) {
            PixelBlock<Layout> block;
            Arithmetic::Down(list, m_filteredRows.At(x / kLanes), block);
            StorePixels<Layout>(block, pixels + x, m_width - x);
        }
    }

    const SeparablePass& m_pass;
    LineWindow<PixelBlock<Layout>> m_sourceColumns;
    LineWindow<Filtered> m_filteredRows;
    int m_panel = -1;
    int m_left = 0;
    int m_width = 0;
};

} // namespace Resample
