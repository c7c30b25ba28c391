/*
 * Chooses a route between two pixel formats and, separately, ranks formats as substitutes for one
 * another. ConvertDIB tries a direct converter first, then goes through 24-bit rows when either
 * end is too wide for the palette converters, and otherwise calls those straight away. A step that
 * fails hands an empty handle to the next, which gives an empty one back.
 */
#include "Common/PImage/core/ConvertDIB.h"

#include "Common/PImage/core/CDIB.h"
#include "Common/PImage/core/PaletteConverters.h"

#include <algorithm>

namespace {

/// A row for each source and a column for each candidate, both in the order of kPixelFormats.
constexpr std::int8_t kConversionCosts[kPixelFormats.size()][kPixelFormats.size()] = {
    {0, 1, 3, 10, 8, 6, 7, 9, 5, 4, 2}, // PF_RGB555
    {3, 0, 2, 10, 8, 6, 7, 9, 5, 4, 1}, // PF_BGR24
    {3, 2, 0, 10, 8, 7, 6, 9, 5, 4, 1}, // PF_RGBA64
    {7, 8, 10, 0, 2, 4, 6, 1, 3, 5, 9}, // PF_GREY1
    {5, 6, 8, 10, 0, 2, 4, 9, 1, 3, 7}, // PF_GREY4
    {6, 3, 5, 10, 8, 0, 2, 9, 7, 1, 4}, // PF_GREY8
    {6, 4, 1, 10, 8, 2, 0, 9, 7, 3, 5}, // PF_GREY16
    {5, 3, 4, 9, 8, 6, 7, 0, 1, 2, 10}, // PF_INDEXED1
    {5, 2, 3, 10, 8, 6, 7, 9, 0, 1, 4}, // PF_INDEXED4
    {4, 1, 3, 10, 8, 5, 6, 9, 7, 0, 2}, // PF_INDEXED8
    {3, 2, 1, 10, 8, 6, 7, 9, 5, 4, 0}, // PF_BGRA32
};

// A format that is not in the list gets the list's size, one past the last valid index, so callers
// check IsKnown before using the place as an index.
std::size_t PlaceOf(PixelFormat format)
{
    return std::ranges::find(kPixelFormats, format) - kPixelFormats.begin();
}

bool IsKnown(PixelFormat format)
{
    return PlaceOf(format) < kPixelFormats.size();
}

/// Whether the format holds more than the palette converters' 24-bit rows can.
bool IsWide(PixelFormat format)
{
    return HasAlpha(format) || format == PF_GREY16;
}

CDIBPtr ConvertToFormat(const CDIBPtr& source, PixelFormat target, const KRTCore::Progress& progress,
                        PaletteView palette)
{
    switch (target) {
    case PF_RGB555:
        return ConvertToRGB555(source, progress);
    case PF_BGR24:
        return ConvertToBGR24(source, progress);
    case PF_GREY1:
        return ConvertToGrey1(source, progress);
    case PF_GREY4:
        return ConvertToGrey4(source, progress);
    case PF_GREY8:
        return ConvertToGrey8(source, progress);
    case PF_INDEXED1:
        return ConvertToIndexed1(source, progress);
    case PF_INDEXED4:
        return ConvertToIndexed4(source, progress, palette);
    case PF_INDEXED8:
        return ConvertToIndexed8(source, progress, palette);
    // Wide targets end up here, but ConvertDIB has dealt with them before it calls this.
    default:
        return {};
    }
}

} // namespace

CDIBPtr ConvertDIB(const CDIBPtr& source, PixelFormat target, const KRTCore::Progress& progress,
                   PaletteView palette)
{
    if (!source)
        return {};
    const PixelFormat format = source->GetFormat();
    // A palette makes even an equal format go on when it has 8 bits or fewer: PF_INDEXED8 to
    // PF_INDEXED8 is then dithered onto the new palette.
    if (format == target && (source->GetBitsPerPixel() > 8 || palette.empty()))
        return source;
    if (!IsKnown(format) || !IsKnown(target))
        return {};

    if (const DirectConverter direct = {format, target}; direct.Exists())
        return direct(source, progress);

    // Every wide format has direct converters to and from 24 bits.
    if (IsWide(target))
        return DirectConverter{PF_BGR24, target}(ConvertToBGR24(source, progress), progress);
    // PF_RGBA64 to PF_INDEXED8, for example, becomes PF_BGR24 first and is then reduced to a
    // palette.
    if (IsWide(format))
        return ConvertToFormat(DirectConverter{format, PF_BGR24}(source, progress), target, progress,
                               palette);
    return ConvertToFormat(source, target, progress, palette);
}

int FormatConversionCost(PixelFormat source, PixelFormat candidate)
{
    // The source picks the row, and the table is not symmetric: PF_BGR24 to PF_BGRA32 costs 1, the
    // way back 2.
    return IsKnown(source) && IsKnown(candidate) ? kConversionCosts[PlaceOf(source)][PlaceOf(candidate)] : -1;
}
