/*
 * Converts bitmaps through rows of 24-bit colours, palette indices or luminances. ConvertRows
 * makes the target and ReadRows locks the source; each share of rows gets a RowReader of its own,
 * which unpacks a row for a callback to write out. Conversions that treat rows independently take
 * them in any order, while counting and error-diffusing dithering need them in ascending order
 * because they share one quantizer. Sources that already fit the target depth are repacked with
 * their own palette where that loses nothing.
 */
#include "Common/PImage/core/PaletteConverters.h"

#include "Common/PImage/core/CColorCubeQuantizer.h"
#include "Common/PImage/core/CMedianCutQuantizer.h"
#include "Common/PImage/core/Render.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using Colour = Bgr24::Pixel;
using KRTCore::Progress;
using KRTCore::RowReporter;

/// How far up its byte the index that starts at `bit` of a packed row lies.
int IndexShift(std::size_t bit, int depth)
{
    // The first pixel sits in the highest bits: at depth 4 the index at bit 0 is shifted by 4 and
    // the one at bit 4 by 0.
    return 8 - depth - static_cast<int>(bit % 8);
}

void PackIndices(std::span<const std::uint8_t> indices, int depth, std::uint8_t* row)
{
    // The indices are ORed in, so the bytes must start at zero. The size is rounded up to whole
    // bytes: 3 indices of 4 bits clear 2 bytes.
    std::memset(row, 0, (indices.size() * depth + 7) / 8);
    for (std::size_t bit = 0; const std::uint8_t index : indices) {
        row[bit / 8] |= index << IndexShift(bit, depth);
        bit += depth;
    }
}

// Each 5-bit channel moves to the top of its byte and the low three bits stay zero, so full white,
// 0x7FFF, becomes 248 in every channel, not 255.
Colour Expand555(std::uint16_t word)
{
    return MakePixel<Bgr24>(word >> 7 & 0xF8, word >> 2 & 0xF8, word << 3 & 0xF8);
}

std::uint8_t Luminance(const Colour& colour)
{
    // The weights add up to 1024, which the shift divides out, so white stays exactly 255 and
    // nothing can overflow the byte.
    return (117 * colour.b + 601 * colour.g + 306 * colour.r) >> 10;
}

/// One thread's way into the source. A row that it returns is good until the next is asked for.
class RowReader {
public:
    // Keeps a reference to `bits`, which must outlive the reader. Palette entries that the bitmap
    // lacks stay black, so an index beyond a short palette still reads a defined colour.
    explicit RowReader(const CDIBBits& bits) : m_bits(bits), m_indices(bits.width), m_colours(bits.width)
    {
        std::ranges::transform(bits.palette, m_palette.begin(),
                               [](RgbQuad entry) { return Colour{entry.b, entry.g, entry.r}; });
        std::ranges::transform(m_palette, m_luminances.begin(), Luminance);
    }

    /// One index a byte, for a palette source.
    std::span<const std::uint8_t> Indices(int y)
    {
        const std::uint8_t* row = m_bits.Row(y);
        const int depth = m_bits.bitsPerPixel;
        // Indices of 8 bits need no unpacking, so the span points straight into the bitmap and not
        // into the buffer.
        if (depth == 8)
            return {row, m_indices.size()};
        for (std::size_t bit = 0; std::uint8_t& index : m_indices) {
            // At depth 4 a byte of 0x5A gives index 5, then 10.
            index = row[bit / 8] >> IndexShift(bit, depth) & ((1 << depth) - 1);
            bit += depth;
        }
        return m_indices;
    }

    // Whatever is none of the three named formats is read as palette indices, so callers must keep
    // PF_GREY16 and PF_RGBA64 out.
    std::span<const Colour> Colours(int y)
    {
        if (m_bits.format == PF_BGR24)
            return Stored<Colour>(y);
        if (m_bits.format == PF_RGB555)
            MapRow(Stored<std::uint16_t>(y), m_colours.data(), [](auto word) { return Expand555(word); });
        else if (m_bits.format == PF_BGRA32)
            MapRow(Stored<Bgra32::Pixel>(y), m_colours.data(),
                   [](const auto& pixel) { return Colour{pixel.b, pixel.g, pixel.r}; });
        else
            MapRow(Indices(y), m_colours.data(), [this](int index) { return m_palette[index]; });
        return m_colours;
    }

    void ReadLuminances(int y, std::uint8_t* levels)
    {
        // A palette source looks its levels up in the table made by the constructor; others are
        // turned into 24-bit colours first.
        if (m_bits.bitsPerPixel <= 8)
            MapRow(Indices(y), levels, [this](int index) { return m_luminances[index]; });
        else
            MapRow(Colours(y), levels, [](const Colour& colour) { return Luminance(colour); });
    }

private:
    template <class Pixel>
    std::span<const Pixel> Stored(int y) const
    {
        return {reinterpret_cast<const Pixel*>(m_bits.Row(y)), m_colours.size()};
    }

    template <class From, class To, class Map>
    static void MapRow(std::span<const From> row, To* out, Map map)
    {
        KRTCore::Dispatch([=] { std::ranges::transform(row, out, map); });
    }

    const CDIBBits& m_bits;
    std::array<Colour, 256> m_palette = {};
    std::array<std::uint8_t, 256> m_luminances = {};
    std::vector<std::uint8_t> m_indices;
    std::vector<Colour> m_colours;
};

bool IsReadable(const CDIBPtr& source)
{
    // Turns away null, and also the formats that Colours cannot read or whose alpha would be lost.
    return source && source->GetFormat() != PF_NONE && source->GetFormat() != PF_GREY16 &&
           !source->HasAlpha();
}

// Ascending is for work that carries state from one row to the next.
enum class RowOrder { Any, Ascending };

/// Runs `work` on every row of the source.
bool ReadRows(const CDIBPtr& source, RowOrder order, RowReporter report,
              KRTCore::FunctionRef<void(RowReader&, int y)> work)
{
    const std::optional<CDIBBits> bits = source->LockBits();
    const auto readShare = [&](KRTCore::RowShare& share) {
        RowReader reader(*bits);
        for (const int y : share)
            work(reader, y);
    };
    // The test of `bits` comes first, since readShare dereferences it for every share.
    return bits && KRTCore::ForEachShare(order == RowOrder::Any ? bits->AllRows() : bits->AllRows().InOrder(),
                                         readShare, report);
}

/// A bitmap of the source's size whose rows `write` fills.
CDIBPtr ConvertRows(const CDIBPtr& source, int depth, PaletteView palette, RowOrder order, RowReporter report,
                    KRTCore::FunctionRef<void(RowReader&, int y, std::uint8_t* row)> write)
{
    CDIBPtr target = NewDIB({source->GetWidth(), source->GetHeight(), depth, palette});
    const std::optional<CDIBBits> out = target ? target->LockBits() : std::nullopt;
    const auto writeRow = [&](RowReader& reader, int y) { write(reader, y, out->Row(y)); };
    // When reading fails or is cancelled, the partly written target is dropped and null is
    // returned.
    return out && ReadRows(source, order, report, writeRow) ? target : nullptr;
}

/// The source's own palette and indices at a depth that is no smaller.
CDIBPtr Repack(const CDIBPtr& source, int depth, const Progress& progress)
{
    // A bitmap may report more entries than its indices can reach; a 4-bit one passes on 16 at
    // most.
    const int entries = std::min(source->GetPaletteEntryCount(), 1 << source->GetBitsPerPixel());
    return ConvertRows(
        source, depth, source->GetPalette().first(entries), RowOrder::Any,
        progress.EachRow(source->GetHeight()),
        [=](RowReader& reader, int y, std::uint8_t* row) { PackIndices(reader.Indices(y), depth, row); });
}

// The quantizer must have its palette by now. It carries errors between rows, and all rows share
// one index buffer, hence the ascending order.
CDIBPtr Dither(const CDIBPtr& source, int depth, CMedianCutQuantizer& quantizer, RowReporter report)
{
    std::vector<std::uint8_t> indices(source->GetWidth());
    return ConvertRows(source, depth, quantizer.GetPalette(), RowOrder::Ascending, report,
                       [&](RowReader& reader, int y, std::uint8_t* row) {
                           quantizer.MapRow(reader.Colours(y), indices.data());
                           PackIndices(indices, depth, row);
                       });
}

CDIBPtr DitherToGreys(const CDIBPtr& source, int depth, RowReporter report)
{
    const int levels = 1 << depth;
    CMedianCutQuantizer quantizer(levels, source->GetWidth());
    quantizer.SetPalette(GreyRamp(levels));
    return Dither(source, depth, quantizer, report);
}

CDIBPtr ConvertToIndexed(const CDIBPtr& source, int depth, const Progress& progress, PaletteView palette)
{
    const int capacity = 1 << depth;
    // A null source is caught here, before anything below reads its depth or size.
    if (!IsReadable(source) || std::ssize(palette) > capacity)
        return {};
    // Without a requested palette, a source of no greater depth keeps its colours exactly:
    // PF_GREY4 to PF_INDEXED8 only spreads its indices out.
    if (palette.empty() && source->GetBitsPerPixel() <= depth)
        return Repack(source, depth, progress);

    const int height = source->GetHeight();
    CMedianCutQuantizer quantizer(capacity, source->GetWidth());
    if (palette.empty()) {
        // Counting changes the quantizer's shared cells, so these rows go in order too. MedianCut
        // may run only after this pass has finished.
        const auto count = [&](RowReader& reader, int y) { quantizer.CountRow(reader.Colours(y)); };
        if (!ReadRows(source, RowOrder::Ascending, progress.EachRow(2 * height), count))
            return {};
        quantizer.MedianCut();
    } else {
        quantizer.SetPalette(palette);
    }
    // Progress spans two passes: at a height of 100, both count towards 200 and this one starts
    // from 100. A given palette skips the first pass.
    return Dither(source, depth, quantizer, progress.EachRow(2 * height, height));
}

} // namespace

CDIBPtr ConvertToBGR24(const CDIBPtr& source, const Progress& progress)
{
    // PF_BGRA32 is let in although IsReadable refuses it, since Colours simply drops the alpha.
    // ConvertDIB needs this for PF_BGRA32 to PF_GREY16, which has no direct converter.
    if (!source || (!IsReadable(source) && source->GetFormat() != PF_BGRA32))
        return {};
    return ConvertRows(source, 24, {}, RowOrder::Any, progress.EveryTenthRow(source->GetHeight()),
                       [](RowReader& reader, int y, std::uint8_t* row) {
                           std::ranges::copy(reader.Colours(y), reinterpret_cast<Colour*>(row));
                       });
}

CDIBPtr ConvertToRGB555(const CDIBPtr& source, const Progress& progress)
{
    if (!IsReadable(source))
        return {};
    // Nothing needs quantizing, so the pixels are copied; the single report still gives the caller
    // a chance to cancel.
    if (source->GetFormat() == PF_RGB555)
        return progress.Report(0, source->GetHeight()) ? CloneDIB(source) : nullptr;

    // The quantizer is const and is told `y` for each row, so the rows may come in any order.
    const CColorCubeQuantizer quantizer(source->GetWidth());
    return ConvertRows(source, 16, {}, RowOrder::Any, progress.EachRow(source->GetHeight()),
                       [&](RowReader& reader, int y, std::uint8_t* row) {
                           quantizer.MapRow(reader.Colours(y).data(), reinterpret_cast<std::uint16_t*>(row),
                                            y);
                       });
}

CDIBPtr ConvertToGrey1(const CDIBPtr& source, const Progress& progress)
{
    return IsReadable(source) ? DitherToGreys(source, 1, progress.EveryTenthRow(source->GetHeight()))
                              : nullptr;
}

CDIBPtr ConvertToGrey4(const CDIBPtr& source, const Progress& progress)
{
    if (!IsReadable(source))
        return {};
    // These already fit in 4 bits, and repacking keeps their levels where dithering could scatter
    // them.
    if (source->GetFormat() == PF_GREY1 || source->GetFormat() == PF_GREY4)
        return Repack(source, 4, progress);
    return DitherToGreys(source, 4, progress.EachRow(source->GetHeight()));
}

CDIBPtr ConvertToGrey8(const CDIBPtr& source, const Progress& progress)
{
    if (!IsReadable(source))
        return {};
    // Each luminance is stored as the pixel itself, without dithering, so no row depends on
    // another. For a palette source it is the luminance of the entry, not the index.
    return ConvertRows(source, 8, {}, RowOrder::Any, progress.EachRow(source->GetHeight()),
                       [](RowReader& reader, int y, std::uint8_t* row) { reader.ReadLuminances(y, row); });
}

CDIBPtr ConvertToIndexed1(const CDIBPtr& source, const Progress& progress)
{
    // Null is tested here because the format is read before ConvertToGrey1 makes its own check.
    // Only a PF_INDEXED1 source keeps its two colours; others are dithered to black and white.
    if (source && source->GetFormat() == PF_INDEXED1)
        return Repack(source, 1, progress);
    return ConvertToGrey1(source, progress);
}

CDIBPtr ConvertToIndexed4(const CDIBPtr& source, const Progress& progress, PaletteView palette)
{
    return ConvertToIndexed(source, 4, progress, palette);
}

CDIBPtr ConvertToIndexed8(const CDIBPtr& source, const Progress& progress, PaletteView palette)
{
    return ConvertToIndexed(source, 8, progress, palette);
}
