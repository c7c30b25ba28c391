#pragma once

#include "Common/PImage/core/PixelRows.h"
#include "Common/PImage/filters/sharpen/CUnsharpMaskParams.h"

#include <optional>

namespace sharpen {

/// The group of the develop settings whose rectangles hold for all the selective masks.
inline constexpr int kLeadingGroup = 4;

/// Whether the result is to be the source itself. The edge mask forbids that, for it needs both.
[[nodiscard]] bool RunsInPlace(const CUnsharpMaskParams& params);

[[nodiscard]] bool UsesEdgeMask(const UnsharpMaskSettings& settings);

/// The selective area in the coordinates of a source of that size, inside it or not. Empty when there is
/// none.
[[nodiscard]] Rect SelectiveAreaIn(Size source, const UnsharpMaskSettings& settings);

/// The part of the source that the result shows. Nothing for a selective area that is not inside the source,
/// or that is smaller than a result which has to have the source's size.
[[nodiscard]] std::optional<Rect> FindWorkArea(Size source, const CUnsharpMaskParams& params);

/// The rows of a rectangle inside a bitmap, counted as those of a bitmap cropped to it would be.
template <class Layout>
class AreaRows {
public:
    AreaRows(PixelRows<const Layout> rows, const Rect& area)
        : m_rows(rows), m_firstRow(rows.Height() - area.bottom), m_firstColumn(area.left)
    {
    }

    AreaRows(const CDIBBits& bits, const Rect& area) : AreaRows(PixelRows<const Layout>(bits), area) {}

    const typename Layout::Pixel* operator[](int y) const { return m_rows[m_firstRow + y] + m_firstColumn; }

    [[nodiscard]] const typename Layout::Sample* Samples(int y) const
    {
        return m_rows.Samples(m_firstRow + y) + m_firstColumn * Layout::kChannels;
    }

private:
    PixelRows<const Layout> m_rows;
    int m_firstRow;
    int m_firstColumn;
};

} // namespace sharpen
