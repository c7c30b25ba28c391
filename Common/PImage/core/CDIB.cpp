/*
 * Builds a bitmap from a shape and gives access to its pixels wherever they are stored. A private
 * constructor turns the shape into header, palette, size and format; the public ones then allocate
 * storage, borrow it from a parent or take it over. Later access goes through LockBits, which maps
 * the pixels if need be and returns them with the reader side of m_lock. SetBits and
 * CopyToGlobalMemory work on such locked records, while MoveToGlobalMemory gives up the bitmap's
 * own block when it can. Chunked rows may be padded further, so GetStride and ContiguousStride are
 * not interchangeable.
 */
#include "Common/PImage/core/CDIB.h"

#include "Common/KRTCore/Rounding.h"
#include "Common/PImage/core/CDIBFactory.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

constexpr std::size_t kMaxPaletteEntries = 256;
constexpr std::int64_t kMaxPixelBytes = 0x1FFF'FFFF'FFFF'FFFF;
constexpr int kFewestChunkedBits = 48;

std::int64_t AlignRow(std::int64_t bytes)
{
    constexpr auto kAlignment = static_cast<std::int64_t>(kRowAlignment);
    return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

bool IsGrey(PaletteView palette)
{
    // The order and spacing of the greys are not checked, and an empty palette counts as grey.
    return std::ranges::all_of(palette,
                               [](RgbQuad entry) { return entry.b == entry.g && entry.g == entry.r; });
}

/// Zeroes what follows the first `bits` bits of a row.
void ClearPadding(std::uint8_t* row, std::int64_t bits, std::int64_t stride)
{
    const std::int64_t bytes = (bits + 7) / 8;
    // Ten 1-bit pixels take two bytes: 0xFF00 >> 2 has the low byte 0xC0, which keeps the two
    // leftmost bits of the second byte.
    if (bits % 8 != 0)
        row[bytes - 1] &= 0xFF00 >> bits % 8;
    std::memset(row + bytes, 0, stride - bytes);
}

} // namespace

std::vector<RgbQuad> GreyRamp(int entries)
{
    std::vector<RgbQuad> ramp(entries);
    for (int i = 0; i < entries; ++i) {
        // Four entries give 0, 85, 170 and 255. A single entry would divide by zero.
        const auto level = static_cast<std::uint8_t>(KRTCore::MulDiv(i, 255, entries - 1));
        ramp[i] = {level, level, level};
    }
    return ramp;
}

// The guard refers to the lock inside the bitmap, so m_bitmap must stay declared before m_guard:
// it is then set first and released last. The handle must not be null.
CDIBLock::CDIBLock(CDIBPtr bitmap) : m_bitmap(std::move(bitmap)), m_guard(m_bitmap->m_lock) {}

CDIB::CDIB(const DIBShape& shape)
{
    // Negative sizes are allowed: the header keeps the sign and m_size the absolute value. INT_MIN
    // is refused because it has no absolute value in an int.
    if (shape.width == 0 || shape.width == INT_MIN || shape.height == 0 || shape.height == INT_MIN ||
        shape.bitsPerPixel <= 0 || shape.bitsPerPixel > UINT16_MAX)
        throw std::invalid_argument("no bitmap has this shape");

    BuildHeader(shape);
    m_size = {std::abs(shape.width), std::abs(shape.height)};
    m_format = FormatFromHeader(m_header, m_palette);
    if (!IsSizeValid())
        throw std::length_error("the bitmap is too large");
}

CDIB::CDIB(const DIBShape& shape, Placement placement, int flags) : CDIB(shape)
{
    m_flags = flags;
    m_storage = Allocate(placement);

    // Clearing the padding here means that a pass which writes every pixel has written every byte.
    const std::int64_t wholeBytes = std::int64_t{GetWidth()} * GetBitsPerPixel() / 8;
    // This needs the storage in place, because GetStride depends on whether it is chunked. A
    // partly used byte counts as padding here: ten 1-bit pixels have one whole byte, so the other
    // three of a 4-byte row are cleared.
    const std::int64_t padding = GetStride() - wholeBytes;
    // LockBits cannot be used here, since shared_from_this needs a handle and none exists until
    // construction ends.
    const RowFunctor row = GetFunctor_GetRowPointer();
    if (padding > 0)
        KRTCore::ForEachRow({0, GetHeight(), 1},
                            [&](int y) { std::memset(row(y) + wholeBytes, 0, padding); });
}

CDIB::CDIB(const DIBShape& shape, const CDIBPtr& parent, std::ptrdiff_t offset) : CDIB(shape)
{
    std::optional<CDIBBits> bits = parent->LockBits();
    const std::int64_t size = std::int64_t{GetStride()} * GetHeight();
    // Chunked parents are refused through their null pixels. With a parent of 5000 bytes and a
    // view of 1000, offsets up to 4000 pass; a view larger than the parent makes the limit
    // negative, so every offset fails.
    if (!bits || !bits->pixels || offset < 0 || offset > std::int64_t{bits->stride} * bits->height - size)
        throw std::out_of_range("the view is not inside its parent");
    m_storage = DIBView{std::move(bits->lock), bits->pixels + offset};
}

CDIB::CDIB(const DIBShape& shape, DIBStorage storage) : CDIB(shape)
{
    m_storage = std::move(storage);
}

void CDIB::BuildHeader(const DIBShape& shape)
{
    const PaletteView given = shape.palette.first(std::min(shape.palette.size(), kMaxPaletteEntries));
    // The depth is from 1 to 8 here, so the ramp has 2 to 256 entries. Deeper bitmaps keep a
    // palette only if one is given.
    if (given.empty() && shape.bitsPerPixel <= 8)
        m_palette = GreyRamp(1 << shape.bitsPerPixel);
    else
        m_palette.assign(given.begin(), given.end());

    m_header.biWidth = shape.width;
    m_header.biHeight = shape.height;
    m_header.biBitCount = static_cast<std::uint16_t>(shape.bitsPerPixel);
    m_header.biClrUsed = m_header.biClrImportant = GetPaletteEntryCount();
    // The depth alone cannot tell 16-bit grey from 16-bit colour, so biCompression carries the
    // difference to FormatFromHeader.
    if (shape.bitsPerPixel == 48 || shape.bitsPerPixel == 64)
        m_header.biCompression = DIBCOMP_RGBA64;
    else if (shape.bitsPerPixel == 32)
        m_header.biCompression = DIBCOMP_BGRA32;
    else if (shape.bitsPerPixel == 16 && shape.grey16)
        m_header.biCompression = DIBCOMP_GREY16;
}

PixelFormat CDIB::FormatFromHeader(const BitmapInfoHeader& header, PaletteView palette)
{
    switch (header.biBitCount) {
    case 1:
        return IsGrey(palette) ? PF_GREY1 : PF_INDEXED1;
    case 4:
        return IsGrey(palette) ? PF_GREY4 : PF_INDEXED4;
    case 8:
        return IsGrey(palette) ? PF_GREY8 : PF_INDEXED8;
    case 16:
        return header.biCompression == DIBCOMP_GREY16 ? PF_GREY16 : PF_RGB555;
    case 24:
        return PF_BGR24;
    case 32:
        return PF_BGRA32;
    case 64:
        return PF_RGBA64;
    // A depth of 48 also ends here, and GetChannelCount reports three channels for it.
    default:
        return PF_NONE;
    }
}

std::int64_t CDIB::ContiguousStride() const
{
    // Rounds the row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, which become 4
    // words or 16 bytes. The 64-bit product keeps wide, deep rows from overflowing.
    const std::int64_t stride = (std::int64_t{GetWidth()} * GetBitsPerPixel() + 31) / 32 * 4;
    return GetBitsPerPixel() == 32 ? AlignRow(stride) : stride;
}

int CDIB::GetStride() const
{
    return static_cast<int>(IsChunked() ? AlignRow(ContiguousStride()) : ContiguousStride());
}

bool CDIB::IsSizeValid() const
{
    // The order matters: once the stride is known to fit an int, its product with the height stays
    // below 2^62 and cannot overflow.
    return ContiguousStride() <= INT_MAX && ContiguousStride() * GetHeight() <= kMaxPixelBytes;
}

DIBStorage CDIB::Allocate(Placement placement) const
{
    const std::size_t size = ContiguousStride() * GetHeight();
    // 32-bit pixels go to an aligned block whatever the placement, so even with ForHost they are
    // copied by MoveToGlobalMemory later. If this block or the global one cannot be had, nothing
    // else is tried.
    if (GetBitsPerPixel() == 32) {
        if (AlignedBlock block = AllocateAlignedBits(size))
            return block;
    } else if (placement == Placement::ForHost) {
        // Room for header and palette is left in front of the rows, so that MoveToGlobalMemory can
        // fill it in without moving a pixel.
        if (Platform::GlobalMemory memory = Platform::AllocateGlobalMemory(PackedHeaderSize() + size))
            return GlobalBlock{std::move(memory), PackedHeaderSize()};
    } else if (HeapBlock block{new (std::nothrow) std::uint8_t[size]}) {
        // The allocation does not throw, so a failure falls through to the chunks below, which are
        // open only to deep pixels with placement Anywhere.
        return block;
    } else if (placement == Placement::Anywhere && GetBitsPerPixel() >= kFewestChunkedBits) {
        if (std::optional<ChunkList> chunks = AllocateChunkedBits(AlignRow(ContiguousStride()), GetHeight()))
            return std::move(*chunks);
    }
    throw std::bad_alloc();
}

int CDIB::GetChannelCount() const
{
    if (HasAlpha())
        return 4;
    return m_format == PF_RGB555 || m_format == PF_BGR24 || m_format == PF_NONE ? 3 : 1;
}

bool CDIB::HasGreyPalette() const
{
    return m_format == PF_GREY16 || (GetBitsPerPixel() <= 8 && IsGrey(m_palette));
}

DIBShape CDIB::GetShape(Size size) const
{
    return {size.width, size.height, GetBitsPerPixel(), m_palette, m_format == PF_GREY16};
}

RowFunctor CDIB::GetFunctor_GetRowPointer() const
{
    return {GetPixelAddress(m_storage), GetHeight(), GetStride(), std::get_if<ChunkList>(&m_storage)};
}

bool CDIB::MapBits()
{
    const KRTCore::CWriterLockGuard writer(m_lock);
    return MapStorage(m_storage);
}

std::optional<CDIBLock> CDIB::EnsureBitsReadyForUse()
{
    // The lock is free for a moment between mapping and reading, so each round checks again under
    // the reader lock that the pixels are there. The loop ends without a lock when mapping fails.
    do {
        // The reader side is given back before mapping, which would otherwise wait for it forever.
        CDIBLock reader(shared_from_this());
        if (IsResident(m_storage))
            return reader;
    } while (MapBits());
    return std::nullopt;
}

std::optional<CDIBBits> CDIB::LockBits()
{
    std::optional<CDIBLock> lock = EnsureBitsReadyForUse();
    if (!lock)
        return std::nullopt;
    // The storage is read only now that the lock is held. The palette and chunk pointers lead into
    // this bitmap, which the lock in the same record keeps alive.
    return CDIBBits{.pixels = GetPixelAddress(m_storage),
                    .width = GetWidth(),
                    .height = GetHeight(),
                    .bitsPerPixel = GetBitsPerPixel(),
                    .stride = GetStride(),
                    .format = m_format,
                    .palette = m_palette,
                    .chunks = std::get_if<ChunkList>(&m_storage),
                    .lock = std::move(*lock)};
}

bool CDIB::SetBits(std::span<const std::uint8_t> rows)
{
    const std::optional<CDIBBits> bits = LockBits();
    const std::size_t stride = GetStride();
    if (!bits || rows.size() < stride * GetHeight())
        return false;
    return KRTCore::ForEachRow(bits->AllRows(),
                               [&](int y) { std::memcpy(bits->Row(y), &rows[y * stride], stride); });
}

bool CDIB::SetBits(const CDIBPtr& source)
{
    // Format and palette are not compared: the bytes are copied as they are, so indices keep their
    // values even if the two palettes differ.
    if (!source || source->GetSize() != m_size || source->GetBitsPerPixel() != GetBitsPerPixel())
        return false;
    const std::optional<CDIBBits> from = source->LockBits();
    const std::optional<CDIBBits> to = LockBits();
    if (!from || !to)
        return false;
    CopyRows(*from, 0, *to, 0, GetHeight());
    return true;
}

std::size_t CDIB::PackedHeaderSize() const
{
    return sizeof m_header + GetPalette().size_bytes();
}

/// Writes all but the pixels into a block that already holds the rows.
void CDIB::CompletePacking(std::uint8_t* packed) const
{
    std::memcpy(packed, &m_header, sizeof m_header);
    std::ranges::copy(std::as_bytes(GetPalette()), reinterpret_cast<std::byte*>(packed + sizeof m_header));

    const std::int64_t stride = ContiguousStride();
    // Passes over the pixels may have left anything in the padding, and copied rows bring it
    // along, so it is zeroed at the very end.
    for (int y = 0; y < GetHeight(); ++y)
        ClearPadding(packed + PackedHeaderSize() + y * stride, std::int64_t{GetWidth()} * GetBitsPerPixel(),
                     stride);
}

Platform::GlobalMemory CDIB::CopyToGlobalMemory()
{
    const std::optional<CDIBBits> bits = LockBits();
    const std::int64_t stride = ContiguousStride();
    Platform::GlobalMemory packed = Platform::AllocateGlobalMemory(PackedHeaderSize() + stride * GetHeight());
    if (!bits || !packed)
        return {};

    // Rows are packed at the contiguous stride, which drops the extra padding of chunked ones.
    std::uint8_t* rows = packed.get() + PackedHeaderSize();
    KRTCore::ForEachRow(bits->AllRows(),
                        [&](int y) { std::memcpy(rows + y * stride, bits->Row(y), stride); });
    CompletePacking(packed.get());
    return packed;
}

Platform::GlobalMemory CDIB::MoveToGlobalMemory(CDIBPtr bitmap)
{
    // Locks and views count as handles, so with the last one nobody else can be looking at the pixels.
    auto* block = bitmap.use_count() == 1 ? std::get_if<GlobalBlock>(&bitmap->m_storage) : nullptr;
    // A null handle has a use count of 0 and so arrives here without a block. The offset must
    // match because the host expects the rows right behind the palette.
    if (!block || block->rowsOffset != bitmap->PackedHeaderSize())
        return bitmap ? bitmap->CopyToGlobalMemory() : nullptr;

    bitmap->CompletePacking(block->memory.get());
    // The block lives inside the bitmap, so its memory has to be taken out before the handle is
    // reset.
    Platform::GlobalMemory packed = std::move(block->memory);
    bitmap.reset();
    return packed;
}

CDIBPtr CDIB::MakeContiguous(const CDIBPtr& source)
{
    // An unchunked source comes back as the same handle, so writes to the result also change the
    // source.
    if (!source || !source->IsChunked())
        return source;
    const std::shared_ptr<CDIBFactory> factory = GetDIBFactory();
    return factory ? factory->CloneDIB(source, Placement::OneBlock) : nullptr;
}
