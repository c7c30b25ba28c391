#pragma once

#include "Common/PImage/core/BitmapInfo.h"
#include "Common/PImage/core/CDIBBits.h"
#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/core/Geometry.h"

#include <atomic>
#include <optional>
#include <vector>

/// A palette of two or more evenly spaced greys from black to white.
[[nodiscard]] std::vector<RgbQuad> GreyRamp(int entries);

/// The bitmap. Its size, format and palette are fixed at birth; only the pixels change, through LockBits.
/// Bitmaps come from CDIBFactory, which turns the exceptions of these constructors into empty handles.
class CDIB : public std::enable_shared_from_this<CDIB> {
public:
    /// Allocates the pixels. They are not cleared, but the padding of every row is zero.
    CDIB(const DIBShape& shape, Placement placement, int flags);

    /// A view of the parent's memory from a byte offset on, which must lie wholly inside that memory.
    CDIB(const DIBShape& shape, const CDIBPtr& parent, std::ptrdiff_t offset);

    /// Takes over storage that holds every row at this bitmap's stride.
    CDIB(const DIBShape& shape, DIBStorage storage);

    [[nodiscard]] const BitmapInfoHeader& GetHeader() const { return m_header; }
    [[nodiscard]] PaletteView GetPalette() const { return m_palette; }
    [[nodiscard]] int GetPaletteEntryCount() const { return static_cast<int>(m_palette.size()); }
    [[nodiscard]] int GetWidth() const { return m_size.width; }
    [[nodiscard]] int GetHeight() const { return m_size.height; }
    [[nodiscard]] Size GetSize() const { return m_size; }
    [[nodiscard]] int GetBitsPerPixel() const { return m_header.biBitCount; }
    [[nodiscard]] PixelFormat GetFormat() const { return m_format; }
    [[nodiscard]] int GetStride() const;
    [[nodiscard]] int GetChannelCount() const;
    [[nodiscard]] bool HasGreyPalette() const;
    [[nodiscard]] bool HasAlpha() const { return ::HasAlpha(m_format); }
    [[nodiscard]] bool Is16BitPerChannel() const { return m_format == PF_RGBA64 || m_format == PF_GREY16; }
    [[nodiscard]] bool IsChunked() const { return std::holds_alternative<ChunkList>(m_storage); }

    /// The shape of a bitmap like this one. It borrows this bitmap's palette.
    [[nodiscard]] DIBShape GetShape() const { return GetShape(m_size); }
    [[nodiscard]] DIBShape GetShape(Size size) const;

    /// Bits of the caller's own, which copies and filter results inherit.
    [[nodiscard]] int GetFlags() const { return m_flags; }
    void AddFlags(int flags) { m_flags |= flags; }

    /// Nothing when the pixels cannot be brought into memory.
    [[nodiscard]] std::optional<CDIBBits> LockBits();

    /// Copies in all rows from a buffer that holds them at this bitmap's stride.
    [[nodiscard]] bool SetBits(std::span<const std::uint8_t> rows);

    /// Copies in the pixels of a bitmap of the same size and depth.
    [[nodiscard]] bool SetBits(const CDIBPtr& source);

    /// Header, palette and rows back to back, as the host takes a page. Null on failure.
    [[nodiscard]] Platform::GlobalMemory CopyToGlobalMemory();

    /// The same for a bitmap that is no longer needed. The last handle of one that was placed for the host
    /// gives up its own memory.
    [[nodiscard]] static Platform::GlobalMemory MoveToGlobalMemory(CDIBPtr bitmap);

    /// The source itself, or a copy in one block when it is chunked.
    [[nodiscard]] static CDIBPtr MakeContiguous(const CDIBPtr& source);

    [[nodiscard]] static PixelFormat FormatFromHeader(const BitmapInfoHeader& header, PaletteView palette);

private:
    friend class CDIBLock;

    explicit CDIB(const DIBShape& shape);
    void BuildHeader(const DIBShape& shape);
    [[nodiscard]] bool IsSizeValid() const;
    [[nodiscard]] std::int64_t ContiguousStride() const;
    [[nodiscard]] DIBStorage Allocate(Placement placement) const;
    [[nodiscard]] std::size_t PackedHeaderSize() const;
    void CompletePacking(std::uint8_t* packed) const;
    [[nodiscard]] RowFunctor GetFunctor_GetRowPointer() const;
    [[nodiscard]] bool MapBits();
    [[nodiscard]] std::optional<CDIBLock> EnsureBitsReadyForUse();

    BitmapInfoHeader m_header;
    std::vector<RgbQuad> m_palette;
    Size m_size;
    PixelFormat m_format = PF_NONE;
    DIBStorage m_storage;
    KRTCore::CMultiReadSingleWriteMutex_RP m_lock;
    std::atomic<int> m_flags = 0;
};
