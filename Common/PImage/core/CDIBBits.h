#pragma once

#include "Common/KRTCore/RowLoop.h"
#include "Common/PImage/core/BitmapInfo.h"
#include "Common/PImage/core/DIBStorage.h"
#include "Common/PImage/core/PixelFormat.h"

#include <cstddef>
#include <cstdint>

/// Finds a row in contiguous or chunked storage. It holds no lock, so it is good only for as long as the
/// CDIBBits it came from.
class RowFunctor {
public:
    RowFunctor() = default;
    RowFunctor(std::uint8_t* pixels, int height, std::ptrdiff_t stride, const ChunkList* chunks)
        : m_pixels(pixels), m_chunks(chunks), m_stride(stride), m_height(pixels || chunks ? height : 0)
    {
    }

    /// Null for a row outside the bitmap.
    std::uint8_t* operator()(int y) const { return y >= 0 && y < m_height ? Unchecked(y) : nullptr; }

    [[nodiscard]] std::uint8_t* Unchecked(int y) const
    {
        if (m_chunks) [[unlikely]]
            return InChunks(*m_chunks, m_stride, y);
        return m_pixels + y * m_stride;
    }

private:
    [[gnu::pure]] static std::uint8_t* InChunks(const ChunkList& chunks, std::ptrdiff_t stride,
                                                int y) noexcept;

    std::uint8_t* m_pixels = nullptr;
    const ChunkList* m_chunks = nullptr;
    std::ptrdiff_t m_stride = 0;
    int m_height = 0;
};

/// Access to a bitmap's pixels, which stay where they are for as long as this record lives.
/// Row 0 is the first stored row: the bottom line of the picture.
struct CDIBBits {
    std::uint8_t* pixels; ///< Null for chunked storage.
    int width;
    int height;
    int bitsPerPixel;
    int stride;
    PixelFormat format;
    PaletteView palette;
    const ChunkList* chunks; ///< Null for contiguous storage.
    CDIBLock lock;

    [[nodiscard]] RowFunctor GetRowFunctor() const { return {pixels, height, stride, chunks}; }
    [[nodiscard]] std::uint8_t* Row(int y) const { return GetRowFunctor().Unchecked(y); }
    [[nodiscard]] KRTCore::Rows AllRows() const { return {0, height, width}; }

    /// Sets every byte to 0, padding included.
    void Clear() const;
};

/// Copies `count` rows between bitmaps of one width and depth, on several threads when there are many.
void CopyRows(const CDIBBits& from, int fromRow, const CDIBBits& to, int toRow, int count);
