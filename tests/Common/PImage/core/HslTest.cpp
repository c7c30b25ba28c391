/*
 * Converts 8-bit and 16-bit colours to hue, saturation and lightness and back, with expected
 * values that pin exact floats and an exact round trip. Greys carry kNoHue, and the last test
 * fixes what out-of-range and NaN input gives.
 */
#include "Common/PImage/core/Hsl.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Rgb8 = Rgb<std::uint8_t>;
using Rgb16 = Rgb<std::uint16_t>;

TEST(Hsl, PlacesColoursOnTheHexagon)
{
    // Pure red has hue 1, not 0.
    EXPECT_EQ(RGB8ToHSL(255, 0, 0), (Hsl{1, 1, 0.5F}));
    EXPECT_EQ(RGB8ToHSL(128, 128, 128), (Hsl{kNoHue, 0, 256 * 0.0019607844F}));
    EXPECT_EQ(RGB16ToHSL(7, 7, 7), (Hsl{kNoHue, 0, 14 * 7.629511e-6F}));

    const Rgb8 sectors[] = {{250, 200, 150}, {200, 250, 150}, {150, 250, 200},
                            {150, 200, 250}, {200, 150, 250}, {250, 150, 200}};
    for (int i = 0; i < 6; ++i) {
        const Hsl colour = RGB8ToHSL(sectors[i].r, sectors[i].g, sectors[i].b);
        EXPECT_NEAR(colour.hue, (i + 0.5) / 6, 1e-6);
        // Each sample has maximum 250 and minimum 150, so its lightness is above one half and its
        // saturation is 100 / (510 - 400).
        EXPECT_EQ(colour.saturation, 100.0F / 110);
    }
}

TEST(Hsl, RoundTripsExactly)
{
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 5) {
                const auto [r8, g8, b8] = HSLToRGB8(RGB8ToHSL(r, g, b));
                ASSERT_EQ(std::tuple(r8, g8, b8), std::tuple(r, g, b));
                // Green has a factor of its own, so 16-bit values that are no multiples of 257 are
                // tried too.
                const auto [r16, g16, b16] = HSLToRGB16(RGB16ToHSL(r * 257, g * 251, b * 257));
                ASSERT_EQ(std::tuple(r16, g16, b16), std::tuple(r * 257, g * 251, b * 257));
            }
        }
    }
}

TEST(Hsl, IsDefinedOutsideItsRanges)
{
    for (const Hsl grey : {Hsl{kNoHue, 1, 0.5F}, {0.3F, 0, 0.5F}, {NAN, 1, 0.5F}, {0.3F, NAN, 0.5F}})
        EXPECT_EQ(HSLToRGB8(grey), (Rgb8{128, 128, 128}));
    EXPECT_EQ(HSLToRGB8({1.25F, 1, 0.5F}), (Rgb8{255, 128, 0}));
    EXPECT_EQ(HSLToRGB16({0, 3, 0.5F}), (Rgb16{65535, 0, 0}));
    EXPECT_EQ(HSLToRGB16({INFINITY, 1, NAN}), (Rgb16{0, 0, 0}));
    // The sum of maximum and minimum exceeds an int here and must not wrap to a negative
    // lightness.
    EXPECT_GT(RGB16ToHSL(INT_MAX, INT_MAX, 1).lightness, 1);
}

} // namespace
