#pragma once

#include "Common/PImage/filters/resample/ContribLists.h"
#include "Common/PImage/filters/resample/PixelBlock.h"

#include <bit>
#include <memory>

namespace Resample {

/// One block of each line in a window, found by the line's number in the source. A borrowed view.
template <class BlockType>
struct Lines {
    BlockType* blocks;
    std::size_t slotMask;
    std::size_t stride;

    BlockType& operator[](std::size_t line) const { return blocks[(line & slotMask) * stride]; }
};

/// The latest rows or columns that a pass has prepared, in a ring that slides over the source sixteen lines
/// at a time.
template <class BlockType>
class LineWindow {
public:
    /// How many lines a window holds to cover ranges of up to `widestRange` among `sourceLines`.
    [[nodiscard]] static std::size_t SlotsFor(int widestRange, int sourceLines)
    {
        return std::min(RingSize(widestRange), static_cast<std::size_t>(sourceLines) + kLanes);
    }

    LineWindow(int widestRange, int sourceLines, int blocksPerLine)
        : m_blocks(std::make_unique_for_overwrite<BlockType[]>(SlotsFor(widestRange, sourceLines) *
                                                               blocksPerLine)),
          m_ringSize(static_cast<std::int64_t>(RingSize(widestRange))),
          m_blocksPerLine(blocksPerLine)
    {
    }

    [[nodiscard]] Lines<BlockType> At(int block) const
    {
        return {&m_blocks[block], static_cast<std::size_t>(m_ringSize - 1), m_blocksPerLine};
    }

    void Clear() { m_first = m_end = 0; }

    /// Brings a range into the window by calls of `load(line)`, each of which fills sixteen lines.
    template <class Load>
    void Cover(LineRange range, const Load& load)
    {
        if (range.first < std::max(m_first, m_end - m_ringSize) || range.first > m_end)
            m_first = m_end = range.first;
        for (; m_end < range.end; m_end += kLanes)
            load(static_cast<int>(m_end));
    }

private:
    static std::size_t RingSize(int widestRange)
    {
        return std::bit_ceil(static_cast<std::size_t>(widestRange) + kLanes - 1);
    }

    std::unique_ptr<BlockType[]> m_blocks;
    std::int64_t m_ringSize;
    std::size_t m_blocksPerLine;
    std::int64_t m_first = 0;
    std::int64_t m_end = 0;
};

} // namespace Resample
