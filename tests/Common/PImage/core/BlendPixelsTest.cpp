/*
 * Tests BlendPixels one pixel at a time against fixed results for the blend modes, then at the
 * ends of the range, with partial opacity and with the random Dissolve mode. Blended works on its
 * own copy of the base, so the shared constants stay usable from one check to the next. The
 * results are exact bytes and so also pin how each formula rounds.
 */
#include "Common/PImage/core/BlendPixels.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

using enum BlendMode;
using Pixel = std::array<std::uint8_t, 4>;

constexpr Pixel kBase = {100, 200, 30, 170};
constexpr Pixel kBlend = {200, 180, 90, 41};

Pixel Blended(Pixel base, Pixel blend, BlendMode mode, int opacity = 255,
              std::optional<int> screenAmount = {})
{
    // Blends in place into the parameter, which is a copy, and returns it.
    BlendPixels(base.data(), blend.data(), opacity, mode, 4, screenAmount);
    return base;
}

TEST(BlendPixels, CombinesByEveryMode)
{
    // The fourth byte is blended like a colour in many modes, while Hue, Saturation, Color and
    // Luminosity keep that of the base. Products are divided by 256 and rounded down: Multiply
    // gives 200 * 180 / 256 = 140, and Screen gives 255 - 155 * 55 / 256 = 222. The last two modes
    // do not exist and leave the base alone.
    const std::pair<BlendMode, Pixel> cases[] = {
        {Normal, {200, 180, 90, 41}},
        {Screen, {222, 239, 110, 184}},
        {Multiply, {78, 140, 10, 27}},
        {Dodge, {255, 255, 107, 205}},
        {Burn, {69, 158, 0, 49}},
        {Overlay, {156, 223, 20, 113}},
        {Difference, {100, 20, 60, 129}},
        {Darken, {100, 180, 30, 41}},
        {Lighten, {200, 200, 90, 170}},
        {HardLight, {189, 223, 20, 54}},
        {SoftLight, {125, 180, 23, 133}},
        {Hue, {200, 169, 30, 170}},
        {Saturation, {105, 173, 58, 170}},
        {Color, {173, 152, 58, 170}},
        {Luminosity, {117, 217, 47, 170}},
        {Dissolve, {200, 180, 90, 41}},
        {Exclusion, {144, 100, 100, 157}},
        {VividLight, {185, 255, 0, 61}},
        {PinLight, {145, 200, 30, 82}},
        {LinearLight, {244, 255, 0, 0}},
        {HardMix, {255, 255, 0, 0}},
        {Subtract, {0, 20, 0, 129}},
        {Divide, {127, 255, 84, 255}},
        {DarkerColor, {100, 200, 30, 170}},
        {LighterColor, {200, 180, 90, 41}},
        {LinearBurn, {45, 125, 0, 0}},
        {LinearDodge, {255, 255, 120, 211}},
        {ScreenOverlay, {200, 180, 90, 41}},
        {BlendMode{28}, kBase},
        {BlendMode{-1}, kBase},
    };
    for (const auto& [mode, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(Blended(kBase, kBlend, mode), expected);
        EXPECT_EQ(Blended(kBase, kBlend, mode, 0), kBase);

        Pixel base = kBase;
        // Has just three bytes, so with three channels a fourth must be neither read nor written.
        // The colours come out as they do with four.
        const std::uint8_t blend[] = {kBlend[0], kBlend[1], kBlend[2]};
        BlendPixels(base.data(), blend, 255, mode, 3);
        EXPECT_EQ(base, (Pixel{expected[0], expected[1], expected[2], kBase[3]}));
    }
}

TEST(BlendPixels, HandlesTheEndsOfTheRange)
{
    const Pixel base = {255, 1, 0, 255};
    // Dividing by 256 means that 255 times 255 gives 254, not 255.
    EXPECT_EQ(Blended(base, {255, 255, 9, 1}, Multiply), (Pixel{254, 0, 0, 0}));
    // 255 + 1 - 2 * 0 is 256 and must stop at 255 instead of wrapping to 0. The last channel gives
    // 510 - 2 * 254 = 2.
    EXPECT_EQ(Blended(base, {1, 255, 0, 255}, Exclusion), (Pixel{255, 255, 0, 2}));
    EXPECT_EQ(Blended(base, {0, 0, 255, 1}, VividLight), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Blended(base, {255, 255, 200, 0}, Divide), (Pixel{255, 1, 255, 255}));
    // Blend values just below, at and just above the middle: 127 lowers the 9 by one, while 128
    // already raises it.
    EXPECT_EQ(Blended({9, 9, 9, 9}, {127, 128, 129, 0}, LinearLight), (Pixel{8, 10, 11, 0}));
    // One step in a single channel is too little for either mode to switch to the blend pixel.
    for (const BlendMode mode : {DarkerColor, LighterColor})
        EXPECT_EQ(Blended({9, 9, 9, 1}, {10, 9, 9, 2}, mode), (Pixel{9, 9, 9, 1}));
}

TEST(BlendPixels, MixesByOpacityAndScreenAmount)
{
    // The mix rounds to the nearest value: the third channel is 254 / 255 and gives 1.
    EXPECT_EQ(Blended({0, 255, 0, 9}, {255, 0, 1, 9}, Normal, 254), (Pixel{254, 1, 1, 9}));
    // The first channel is 100 + 100 * 100 / 255 = 139.2, the third 30 + 60 * 100 / 255 = 53.5,
    // which gives 54.
    EXPECT_EQ(Blended(kBase, kBlend, Normal, 100), (Pixel{139, 192, 54, 119}));
    // Opacity is limited to 0 to 255 before it is used, so the extreme values neither overflow nor
    // overshoot.
    EXPECT_EQ(Blended(kBase, kBlend, Normal, INT_MAX), kBlend);
    EXPECT_EQ(Blended(kBase, kBlend, Normal, INT_MIN), kBase);
    for (int level = 0; level < 256; ++level) {
        const Pixel ends = {0, 255, 0, 255};
        const auto byte = static_cast<std::uint8_t>(level);
        // At full opacity the result must equal the blend exactly, starting from either end of the
        // range.
        ASSERT_EQ(Blended(ends, {byte, byte, byte, byte}, Normal), (Pixel{byte, byte, byte, byte}));
    }

    EXPECT_EQ(Blended(kBase, kBlend, ScreenOverlay, 255, 0), Blended(kBase, kBlend, Overlay));
    EXPECT_EQ(Blended(kBase, kBlend, ScreenOverlay, 255, 255), Blended(kBase, kBlend, Screen));
    // The amount moves the result from Overlay at 0 to Screen at 255, so 128 lands halfway: (156 +
    // 222) / 2 = 189.
    EXPECT_EQ(Blended(kBase, kBlend, ScreenOverlay, 255, 128)[0], (156 + 222) / 2);
}

TEST(BlendPixels, DissolvesWholePixelsInProportion)
{
    for (const auto& [opacity, percent] : {std::pair{0, 0}, {64, 25}, {255, 100}}) {
        int taken = 0;
        for (int i = 0; i < 4000; ++i) {
            const Pixel pixel = Blended(kBase, kBlend, Dissolve, opacity);
            // A pixel is taken whole or not at all, never channel by channel.
            ASSERT_TRUE(pixel == kBase || pixel == kBlend);
            taken += pixel == kBlend;
        }
        // At 25 percent about 1000 of the 4000 pixels are taken. The standard deviation is about
        // 27, so a margin of 120 makes a chance failure very rare; at 0 and 100 percent there is
        // no chance involved and no margin.
        EXPECT_NEAR(taken, 40 * percent, percent % 100 == 0 ? 0 : 120);
    }
}

} // namespace
