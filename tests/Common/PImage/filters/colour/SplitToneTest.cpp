/*
 * Checks split toning against a direct floating-point version of its formula, then pins a few
 * pixels by hand. For each pixel, PlainSplitTone takes the lightness, gets the shadow's share from
 * PlainWeight and the two tints from PlainTint, and blends them with the source colour. The last
 * test reads the default tuning of the LCE light curve.
 */
#include "Common/PImage/filters/colour/CLCELightCurve.h"
#include "Common/PImage/filters/colour/CSplitTone.h"
#include "tests/support/Checks.h"

#include <cmath>

namespace {

double PlainWeight(int level, int max, int balance)
{
    // The part of the range that keeps full weight grows with the balance, from 0.25 at 0 to 1 at
    // 50 or -50. Beyond it the weight falls off as a Gaussian.
    const double h = std::abs(balance) * 0.02F * 0.75 + 0.25;
    const auto curve = [&](int i) {
        const double x = i * (1.0 / max);
        return x < h ? 1.0 : std::pow(2.718281828459045, (x - h) * (x - h) * -10.716735253772292);
    };
    // The result is the shadow tint's share. A negative balance measures from black, any other
    // from white and inverted. At 50 the curve is 1 throughout, so the share is 0 and only the
    // highlight tint remains.
    return balance >= 0 ? 1.0 - curve(max - level) : curve(level);
}

/// Red, green or blue of the purest colour of that hue and level.
float PlainTint(int channel, int hue, int level, int max)
{
    const float t = static_cast<float>(level) / max;
    // The largest and smallest channel of a fully saturated colour with lightness t. Level 40 of
    // 255 gives 80 and 0, and level 215 gives 255 and 175.
    const float m2 = t > 0.5F ? 1 : 2 * t;
    const float m1 = 2 * t - m2;
    const float e = hue * 0.0027777778F * 6;
    const int sector = static_cast<int>(e);
    const float up = m1 + (e - sector) * (m2 - m1);
    const float down = m2 - (e - sector) * (m2 - m1);
    const float sectors[6][3] = {{m2, up, m1},   {down, m2, m1}, {m1, m2, up},
                                 {m1, down, m2}, {up, m1, m2},   {m2, m1, down}};
    // A hue of -360 means no tint colour, just the grey level. Hues outside the circle use the
    // first sector, so 360, which lands in sector 6, is red again.
    const float value = hue == -360 ? t : sectors[sector >= 1 && sector <= 5 ? sector : 0][channel];
    return std::clamp(static_cast<int>(value * max + 0.5F), 0, max);
}

template <class Layout>
CDIBPtr PlainSplitTone(const CDIBPtr& source, const SplitToneSettings& settings)
{
    constexpr int kMax = Layout::kMax;
    return PaintPicture<Layout>(source->GetSize(), [&](int x, int y) {
        const auto pixel = PixelAt<Layout>(source, x, y);
        const auto [low, high] = std::minmax({pixel.r, pixel.g, pixel.b});
        // The mean of the smallest and largest channel, with halves rounded to even by the default
        // rounding mode.
        const int level = static_cast<int>(std::nearbyint(kMax * ((low + high) * (0.5F / kMax))));
        const double w = PlainWeight(level, kMax, settings.balance);
        const auto toned = [&](int channel, int value) {
            const auto mix = [&](int hue, float strength) {
                // Strength is saturation * 0.0075, so 100 gives 0.75. Above 1 the source's factor
                // turns negative and the sum can leave the range, which is why the end result is
                // clamped.
                return PlainTint(channel, hue, level, kMax) * strength + value * (1 - strength);
            };
            const double sum = mix(settings.highlightHue, settings.highlightSaturation * 0.0075F) * (1 - w) +
                               mix(settings.shadowHue, settings.shadowSaturation * 0.0075F) * w;
            return std::clamp(static_cast<int>(std::nearbyint(static_cast<float>(sum))), 0, kMax);
        };
        return WithColour(pixel, toned(0, pixel.r), toned(1, pixel.g), toned(2, pixel.b));
    });
}

TEST(SplitTone, AgreesWithThePlainFormulaAndClampsWhatLeavesTheRange)
{
    const CDIBPtr narrow = NoisePicture(PF_BGR24, {300, 7});
    const CDIBPtr deep = NoisePicture(PF_RGBA64, {300, 7});
    // The balances of 0 and -1 take different branches of the weight. Hues of -360, 360, -100 and
    // 1000 reach the special value and the fallback sector, and saturations of 400 and -150 force
    // clamping.
    const SplitToneSettings cases[] = {
        {220, 40, 30, 70, 0},    {90, 100, 330, 0, -1},      {-360, 80, 150, 133, 23},
        {360, 60, 270, 60, -30}, {-100, 400, 1000, -150, 5},
    };
    for (const SplitToneSettings& settings : cases) {
        SCOPED_TRACE(settings.shadowHue);
        const CSplitToneParams params(settings);
        EXPECT_TRUE(SamePicture(Apply<CSplitTone>(narrow, params), PlainSplitTone<Bgr24>(narrow, settings)));
        EXPECT_TRUE(SamePicture(Apply<CSplitTone>(deep, params), PlainSplitTone<Rgba64>(deep, settings)));
    }
}

TEST(SplitTone, TheBalanceChoosesBetweenTheTints)
{
    const CDIBPtr greys = PictureOf<Bgr24>(2, {{40, 40, 40}, {215, 215, 215}});
    const auto blueAndRed = [&](int balance) {
        return Apply<CSplitTone>(greys, CSplitToneParams({240, 100, 0, 100, balance}));
    };
    // At -50 both greys take the blue shadow tint: 80 * 0.75 + 40 * 0.25 = 70 for the dark one's
    // blue, and 10 for its other channels. At 0 the dark grey is mostly blue with a trace of red,
    // hence 69 and 11.
    EXPECT_TRUE(SamePicture(blueAndRed(-50), PictureOf<Bgr24>(2, {{70, 10, 10}, {245, 185, 185}})));
    EXPECT_TRUE(SamePicture(blueAndRed(0), PictureOf<Bgr24>(2, {{69, 10, 11}, {185, 185, 245}})));
    EXPECT_TRUE(SamePicture(blueAndRed(50), PictureOf<Bgr24>(2, {{10, 10, 70}, {185, 185, 245}})));
}

TEST(SplitTone, WithoutSaturationTheResultIsTheSourceItself)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {3, 3});
    // Compares pointers, not pixels: the same picture must be returned without a copy, even though
    // a hue and a balance are set.
    EXPECT_EQ(Apply<CSplitTone>(source, CSplitToneParams({.shadowHue = 90, .balance = 20})), source);
}

TEST(LCELightCurve, WithoutAFileHoldsTheDefaults)
{
    // No file has this name, so the whole tuning must equal the defaults, listed in the order the
    // fields are declared.
    const CLCELightCurve curve(u"no such file.ini");
    EXPECT_EQ(curve.tuning, (LCETuning{6, 3, 40, 1.5, 1.2, 60, 60, 60, 70, 60, 70, 15, 50, 50, 70, 70}));
}

} // namespace
