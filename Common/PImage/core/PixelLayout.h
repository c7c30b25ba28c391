#pragma once

#include "Common/PImage/core/PixelFormat.h"

#include <cstdint>
#include <limits>
#include <type_traits>

// The formats whose samples can be addressed directly, as types, so that a kernel is written once and
// chosen once a run. Colour channels come first in every layout and alpha, if there is one, last.

template <PixelFormat Format, class SampleType, int Channels>
struct PixelLayout {
    using Sample = SampleType;
    static constexpr PixelFormat kFormat = Format;
    static constexpr int kChannels = Channels;
    static constexpr bool kHasAlpha = Channels == 4;
    static constexpr int kColourChannels = kHasAlpha ? 3 : Channels;
    static constexpr int kMax = std::numeric_limits<Sample>::max();
};

struct Grey8 : PixelLayout<PF_GREY8, std::uint8_t, 1> {
    using Pixel = Sample;
};

struct Grey16 : PixelLayout<PF_GREY16, std::uint16_t, 1> {
    using Pixel = Sample;
};

struct Bgr24 : PixelLayout<PF_BGR24, std::uint8_t, 3> {
    static constexpr int kBlue = 0, kGreen = 1, kRed = 2;
    struct Pixel {
        Sample b, g, r;
        bool operator==(const Pixel&) const = default;
    };
};

struct Bgra32 : PixelLayout<PF_BGRA32, std::uint8_t, 4> {
    static constexpr int kBlue = 0, kGreen = 1, kRed = 2, kAlpha = 3;
    struct Pixel {
        Sample b, g, r, a;
        bool operator==(const Pixel&) const = default;
    };
};

struct Rgba64 : PixelLayout<PF_RGBA64, std::uint16_t, 4> {
    static constexpr int kRed = 0, kGreen = 1, kBlue = 2, kAlpha = 3;
    struct Pixel {
        Sample r, g, b, a;
        bool operator==(const Pixel&) const = default;
    };
};

/// The pixel with another colour, from values that fit its samples. The alpha stays where there is one.
template <class Pixel>
[[nodiscard]] constexpr Pixel WithColour(Pixel pixel, int red, int green, int blue)
{
    using Sample = decltype(pixel.r);
    pixel.r = static_cast<Sample>(red);
    pixel.g = static_cast<Sample>(green);
    pixel.b = static_cast<Sample>(blue);
    return pixel;
}

/// A pixel of a colour layout from values that fit its samples. The alpha is dropped where there is none.
template <class Layout>
[[nodiscard]] constexpr typename Layout::Pixel MakePixel(int red, int green, int blue,
                                                         int alpha = Layout::kMax)
{
    typename Layout::Pixel pixel = {};
    if constexpr (Layout::kHasAlpha)
        pixel.a = static_cast<typename Layout::Sample>(alpha);
    return WithColour(pixel, red, green, blue);
}

/// Calls `visit(Layout{})` for the one of the listed layouts that has this format. When none has, the result
/// is that of a failure: false, or an empty handle.
template <class Layout, class... Others, class Visitor>
auto VisitLayout(PixelFormat format, const Visitor& visit) -> std::invoke_result_t<Visitor, Layout>
{
    if (format == Layout::kFormat)
        return visit(Layout{});
    if constexpr (sizeof...(Others) > 0)
        return VisitLayout<Others...>(format, visit);
    else
        return {};
}

/// A colour as parameter records hold it: 0x00BBGGRR.
struct PackedColour {
    std::uint32_t value = 0;

    bool operator==(const PackedColour&) const = default;

    [[nodiscard]] constexpr std::uint8_t Red() const { return value & 0xFF; }
    [[nodiscard]] constexpr std::uint8_t Green() const { return value >> 8 & 0xFF; }
    [[nodiscard]] constexpr std::uint8_t Blue() const { return value >> 16 & 0xFF; }
    [[nodiscard]] constexpr Bgr24::Pixel ToPixel() const { return {Blue(), Green(), Red()}; }
};
