/*
 * Blends one pixel into another in two steps. Combine works out what the mode gives at full
 * strength, either from the pixel as a whole or channel by channel through BlendChannel, and
 * BlendPixels then moves the base towards that outcome by the opacity. The outcome is complete
 * before the base is written, because several modes need all of the base's original colours.
 */
#include "Common/PImage/core/BlendPixels.h"

#include "Common/KRTCore/Random.h"
#include "Common/KRTCore/Rounding.h"
#include "Common/PImage/core/Hsl.h"
#include "Common/PImage/core/PixelLayout.h"

#include <algorithm>
#include <array>
#include <cstdlib>

// The formulas divide by 256 where 255 would be truer, and several look at the base's mean rather than at
// the channel. They define the modes, so making them truer would change how a picture looks.
namespace {

using Pixel = std::array<std::uint8_t, 4>;
constexpr int kBlue = Bgra32::kBlue, kGreen = Bgra32::kGreen, kRed = Bgra32::kRed, kAlpha = Bgra32::kAlpha;

int Screen(int base, int blend)
{
    return base + blend - base * blend / 255;
}

int Multiply(int base, int blend)
{
    return base * blend / 256;
}

int Overlay(int base, int blend)
{
    // The curves part at 128: base 64 with blend 128 gives 64, and base 128 with blend 0 gives 1.
    return base < 128 ? 2 * Multiply(base, blend) : 2 * Screen(base, blend) - 255;
}

// Leans from a darkened base to a lightened one as the blend rises. With base and mean at 100 and
// blend at 128, the two ends are 81 and 100 and the result is 90.
int SoftLight(int base, int blend, int baseMean)
{
    const int darker = std::max(0, base - (255 - baseMean) * (255 - blend) / 1024);
    const int lighter = std::min(255, (baseMean * blend / 128 + base) / 2);
    const double weight = blend / 255.0;
    return KRTCore::Truncate((1 - weight) * darker + weight * lighter);
}

int VividLight(int base, int blend)
{
    // A base of 0 would divide by zero below. Otherwise, base 64 with blend 200 gives 145, and
    // base 192 with blend 100 gives 201.
    if (base == 0 || base == 255)
        return base;
    return base < 128 ? 255 + (blend - 255) * 256 / (2 * base) : blend * 256 / (511 - 2 * base);
}

int ScreenOverlay(int base, int blend, int screenAmount)
{
    const int screen = Screen(base, blend);
    const int overlay = Overlay(base, blend);
    // At 255 the division by 256 would stop short of Screen: from 64 towards 160 it would reach
    // 159. So the full amount is answered separately, and a negative one counts as 0.
    return screenAmount >= 255 ? screen : overlay + (screen - overlay) * std::max(screenAmount, 0) / 256;
}

/// The modes that take one channel at a time. The result may lie outside a byte.
int BlendChannel(BlendMode mode, int base, int blend, int baseMean, std::optional<int> screenAmount)
{
    switch (mode) {
    case BlendMode::Screen:
        return Screen(base, blend);
    case BlendMode::Multiply:
        return Multiply(base, blend);
    case BlendMode::Dodge:
        return base + blend * baseMean / 128;
    case BlendMode::Burn:
        return base - Multiply(255 - baseMean, 255 - blend);
    case BlendMode::Overlay:
        return Overlay(base, blend);
    case BlendMode::Difference:
        return std::abs(base - blend);
    case BlendMode::Darken:
        return std::min(base, blend);
    case BlendMode::Lighten:
        return std::max(base, blend);
    case BlendMode::HardLight:
        return Overlay(blend, base);
    case BlendMode::SoftLight:
        return SoftLight(base, blend, baseMean);
    case BlendMode::Exclusion:
        return base + blend - 2 * Multiply(base, blend);
    case BlendMode::VividLight:
        return VividLight(base, blend);
    case BlendMode::PinLight:
        // The blend sets a window 255 wide: 200 allows 145 to 400, so a base of 100 rises to 145.
        return std::clamp(base, 2 * blend - 255, 2 * blend);
    case BlendMode::LinearLight:
        return base + 2 * blend - (blend <= 128 ? 255 : 256);
    case BlendMode::HardMix:
        return base + blend >= 255 ? 255 : 0;
    case BlendMode::Subtract:
        return base - blend;
    case BlendMode::Divide:
        return base < blend && base != 0 ? base * 256 / (blend + 1) : 255;
    case BlendMode::LinearBurn:
        return base + blend - 255;
    case BlendMode::LinearDodge:
        return base + blend;
    case BlendMode::ScreenOverlay:
        return screenAmount ? ScreenOverlay(base, blend, *screenAmount) : blend;
    default:
        return base;
    }
}

// Lightness stays the base's in all three modes. Hue takes only the hue from the blend, Saturation
// only the saturation, and Color both.
Pixel BlendHsl(BlendMode mode, const Pixel& base, const Pixel& blend)
{
    const Hsl under = RGB8ToHSL(base[kRed], base[kGreen], base[kBlue]);
    const Hsl over = RGB8ToHSL(blend[kRed], blend[kGreen], blend[kBlue]);
    const auto [r, g, b] = HSLToRGB8({.hue = (mode == BlendMode::Saturation ? under : over).hue,
                                      .saturation = (mode == BlendMode::Hue ? under : over).saturation,
                                      .lightness = under.lightness});
    return {b, g, r, base[kAlpha]};
}

Pixel BlendLuminosity(Pixel base, const Pixel& blend)
{
    const auto luminosity = [](const Pixel& p) { return 0.3 * p[kRed] + 0.59 * p[kGreen] + 0.11 * p[kBlue]; };
    const double shift = luminosity(blend) - luminosity(base);
    for (const int channel : {kBlue, kGreen, kRed})
        base[channel] = KRTCore::Truncate<std::uint8_t>(base[channel] + shift);
    return base;
}

int Luma(const Pixel& pixel)
{
    // The weights add up to 1024, and the 512 rounds to nearest: pure green at 255 gives 150.
    return (117 * pixel[kBlue] + 601 * pixel[kGreen] + 306 * pixel[kRed] + 512) / 1024;
}

Pixel Combine(BlendMode mode, const Pixel& base, const Pixel& blend, std::optional<int> screenAmount)
{
    switch (mode) {
    case BlendMode::Normal:
    case BlendMode::Dissolve:
        return blend;
    case BlendMode::Hue:
    case BlendMode::Saturation:
    case BlendMode::Color:
        return BlendHsl(mode, base, blend);
    case BlendMode::Luminosity:
        return BlendLuminosity(base, blend);
    case BlendMode::DarkerColor:
        return Luma(blend) < Luma(base) ? blend : base;
    case BlendMode::LighterColor:
        return Luma(blend) > Luma(base) ? blend : base;
    default:
        break;
    }

    const int baseMean = (base[kBlue] + base[kGreen] + base[kRed]) / 3;
    Pixel outcome = {};
    // The fourth byte runs through the same formula, though it has no part in the mean. Results
    // such as -50 or 300 are held at 0 or 255.
    std::ranges::transform(base, blend, outcome.begin(), [=](int under, int over) {
        return KRTCore::Saturate<std::uint8_t>(BlendChannel(mode, under, over, baseMean, screenAmount));
    });
    return outcome;
}

/// All or nothing, with the opacity as the chance of all.
int DissolvedOpacity(int opacity)
{
    thread_local KRTCore::RandomGenerator random;
    // An opacity of 128 sets the bar at 50 in 100, and one of 2 or less sets it at 0.
    return random.Next() % 100 < opacity * 100 / 255 ? 255 : 0;
}

} // namespace

void BlendPixels(std::uint8_t* base, const std::uint8_t* blend, int opacity, BlendMode mode,
                 int bytesPerPixel, std::optional<int> screenAmount)
{
    if (bytesPerPixel != 3 && bytesPerPixel != 4)
        return;
    // The fourth byte of a 3-byte pixel would belong to its neighbour or lie past the buffer, so
    // it is not read. The 0 in its place is not written back.
    const auto load = [=](const std::uint8_t* bytes) {
        return Pixel{bytes[kBlue], bytes[kGreen], bytes[kRed],
                     bytesPerPixel == 4 ? bytes[kAlpha] : std::uint8_t{}};
    };
    const Pixel outcome = Combine(mode, load(base), load(blend), screenAmount);

    opacity = std::clamp(opacity, 0, 255);
    if (mode == BlendMode::Dissolve)
        opacity = DissolvedOpacity(opacity);
    // The difference is signed, so the base can move either way. Opacity 128 takes 100 towards 200
    // by 50.2, rounded to 50, which leaves 150.
    for (int i = 0; i < bytesPerPixel; ++i)
        base[i] +=
            KRTCore::RoundHalfEven(static_cast<float>(opacity * (outcome[i] - base[i])) * (1.0F / 255));
}
