#pragma once

#include <array>
#include <cstdint>

/// How a pixel is laid out. Packed 1-bit and 4-bit rows hold the leftmost pixel in the high bits of a byte.
enum PixelFormat : int {
    PF_NONE = 0,    ///< A header that describes none of the formats below.
    PF_RGB555 = 37, ///< One 16-bit word, blue in the low five bits.
    PF_BGR24 = 40,  ///< Bytes B, G, R.
    PF_RGBA64 = 48, ///< 16-bit R, G, B, A.
    PF_GREY1 = 65,  ///< Indices into a palette of greys only.
    PF_GREY4 = 68,
    PF_GREY8 = 72,
    PF_GREY16 = 80,    ///< One 16-bit grey level.
    PF_INDEXED1 = 129, ///< Indices into a palette with at least one colour.
    PF_INDEXED4 = 132,
    PF_INDEXED8 = 136,
    PF_BGRA32 = 296, ///< Bytes B, G, R, A, in rows padded to 16 bytes.
};

inline constexpr std::array kPixelFormats = {PF_RGB555,   PF_BGR24,    PF_RGBA64, PF_GREY1,
                                             PF_GREY4,    PF_GREY8,    PF_GREY16, PF_INDEXED1,
                                             PF_INDEXED4, PF_INDEXED8, PF_BGRA32};

[[nodiscard]] constexpr int BitsPerPixel(PixelFormat format)
{
    switch (format) {
    case PF_GREY1:
    case PF_INDEXED1:
        return 1;
    case PF_GREY4:
    case PF_INDEXED4:
        return 4;
    case PF_GREY8:
    case PF_INDEXED8:
        return 8;
    case PF_RGB555:
    case PF_GREY16:
        return 16;
    case PF_BGR24:
        return 24;
    case PF_BGRA32:
        return 32;
    case PF_RGBA64:
        return 64;
    default:
        return 0;
    }
}

[[nodiscard]] constexpr bool HasAlpha(PixelFormat format)
{
    return format == PF_BGRA32 || format == PF_RGBA64;
}
