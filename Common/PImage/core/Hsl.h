#pragma once

#include "Common/KRTCore/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Both directions work in single precision and are defined for every input, in range or not.

/// The hue of a grey.
inline constexpr float kNoHue = -1.0F;

struct Hsl {
    float hue;        ///< In turns, red at both 0 and 1; or kNoHue.
    float saturation; ///< 0 to 1.
    float lightness;  ///< 0 to 1.

    bool operator==(const Hsl&) const = default;
};

template <class Sample>
struct Rgb {
    Sample r, g, b;

    bool operator==(const Rgb&) const = default;
};

/// For channels on the scale of `Sample`.
template <class Sample>
[[nodiscard]] Hsl RGBToHSL(int red, int green, int blue)
{
    constexpr float kTwiceWhite = 2.0F * std::numeric_limits<Sample>::max();
    constexpr float kYellow = 1.0F / 6, kCyan = 3.0F / 6, kMagenta = 5.0F / 6;

    // Sums and differences of samples are exact in a float, and cannot overflow there.
    const auto r = static_cast<float>(red), g = static_cast<float>(green), b = static_cast<float>(blue);
    const float max = std::max(std::max(r, g), b);
    const float min = std::min(std::min(r, g), b);
    const float sum = max + min;
    const float lightness = sum * (1 / kTwiceWhite);

    // A grey divides by zero here and is sorted out at the end: without an early return, rows vectorise.
    const float spread = max - min;
    const bool grey = spread == 0;
    const float saturation = spread / (lightness > 0.5F ? kTwiceWhite - sum : sum);

    // The hue is measured from the nearest secondary colour, by how far the middle channel falls short.
    float secondary = r == min ? kCyan : kMagenta;
    float levels = r == min ? max - g : r - max;
    if (g == max) {
        secondary = b == min ? kYellow : kCyan;
        levels = b == min ? max - r : b - max;
    }
    if (r == max) {
        secondary = g == min ? kMagenta : kYellow;
        levels = g == min ? max - b : g - max;
    }
    const float hue = secondary + levels * ((1.0F / 6) / spread);
    return {grey ? kNoHue : hue, grey ? 0 : saturation, lightness};
}

/// The sample for a channel on a scale from 0 to 1. One that leaves the scale is held at its limit.
template <class Sample>
[[nodiscard]] Sample SampleOfUnit(float value)
{
    return KRTCore::Truncate<Sample>(value * std::numeric_limits<Sample>::max() + 0.5F);
}

/// The colour of that hue whose channels span `min` to `max`, on a scale from 0 to 1.
template <class Sample>
[[nodiscard]] Rgb<Sample> HueToRGB(float hue, float min, float max)
{
    const float sixths = hue * 6;
    const int sector = KRTCore::Truncate(sixths);
    const float travelled = (sixths - static_cast<float>(sector)) * (max - min);

    const Sample high = SampleOfUnit<Sample>(max), low = SampleOfUnit<Sample>(min);
    const Sample rising = SampleOfUnit<Sample>(min + travelled),
                 falling = SampleOfUnit<Sample>(max - travelled);
    switch (sector) {
    case 1:
        return {falling, high, low};
    case 2:
        return {low, high, rising};
    case 3:
        return {low, falling, high};
    case 4:
        return {rising, low, high};
    case 5:
        return {high, low, falling};
    default:
        return {high, rising, low};
    }
}

template <class Sample>
[[nodiscard]] Rgb<Sample> HSLToRGB(Hsl colour)
{
    const auto [hue, saturation, lightness] = colour;
    if (saturation == 0 || hue == kNoHue || std::isunordered(hue, saturation)) {
        const auto grey = SampleOfUnit<Sample>(lightness);
        return {grey, grey, grey};
    }

    const float max =
        lightness > 0.5F ? saturation + lightness - saturation * lightness : (saturation + 1) * lightness;
    return HueToRGB<Sample>(hue, 2 * lightness - max, max);
}

[[nodiscard]] inline Hsl RGB8ToHSL(int red, int green, int blue)
{
    return RGBToHSL<std::uint8_t>(red, green, blue);
}

[[nodiscard]] inline Hsl RGB16ToHSL(int red, int green, int blue)
{
    return RGBToHSL<std::uint16_t>(red, green, blue);
}

[[nodiscard]] inline Rgb<std::uint8_t> HSLToRGB8(Hsl colour)
{
    return HSLToRGB<std::uint8_t>(colour);
}

[[nodiscard]] inline Rgb<std::uint16_t> HSLToRGB16(Hsl colour)
{
    return HSLToRGB<std::uint16_t>(colour);
}
