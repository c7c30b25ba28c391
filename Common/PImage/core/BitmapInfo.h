#pragma once

#include <cstdint>
#include <span>

// Compression values of our own, by which a header tells the layouts that Windows does not know.
inline constexpr std::uint32_t DIBCOMP_GREY16 = 1000;
inline constexpr std::uint32_t DIBCOMP_RGBA64 = 1001;
inline constexpr std::uint32_t DIBCOMP_BGRA32 = 1002;

/// The header of a Windows device-independent bitmap, as the host receives it.
struct BitmapInfoHeader {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

/// One palette entry.
struct RgbQuad {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t reserved = 0;

    bool operator==(const RgbQuad&) const = default;
};
static_assert(sizeof(RgbQuad) == 4);

using PaletteView = std::span<const RgbQuad>;

/// Everything about a bitmap but its pixels.
struct DIBShape {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    PaletteView palette = {}; ///< Left empty at 8 bits or fewer, it stands for a grey ramp.
    bool grey16 = false;      ///< Tells 16-bit grey from 5-5-5 colour.
};
