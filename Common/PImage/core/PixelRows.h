#pragma once

#include "Common/PImage/core/CDIBBits.h"
#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/core/PixelLayout.h"

#include <cassert>
#include <type_traits>

/// The rows of a locked bitmap as pixels of one layout; of a `const` layout when they are only read.
/// A cheap borrowed view, good for as long as the CDIBBits it was made from.
template <class LayoutType>
class PixelRows {
    template <class T>
    using Qualified = std::conditional_t<std::is_const_v<LayoutType>, const T, T>;

public:
    using Layout = std::remove_const_t<LayoutType>;
    using Pixel = Qualified<typename Layout::Pixel>;
    using Sample = Qualified<typename Layout::Sample>;

    explicit PixelRows(const CDIBBits& bits) : m_row(bits.GetRowFunctor()), m_size{bits.width, bits.height}
    {
        assert(bits.bitsPerPixel == 8 * sizeof(Pixel));
    }

    [[nodiscard]] int Width() const { return m_size.width; }
    [[nodiscard]] int Height() const { return m_size.height; }
    [[nodiscard]] Size GetSize() const { return m_size; }
    [[nodiscard]] int SamplesPerRow() const { return m_size.width * Layout::kChannels; }
    [[nodiscard]] KRTCore::Rows AllRows() const { return {0, m_size.height, m_size.width}; }

    Pixel* operator[](int y) const { return reinterpret_cast<Pixel*>(Samples(y)); }

    [[nodiscard]] Sample* Samples(int y) const
    {
        assert(y >= 0 && y < m_size.height);
        return reinterpret_cast<Sample*>(m_row.Unchecked(y));
    }

private:
    RowFunctor m_row;
    Size m_size;
};
