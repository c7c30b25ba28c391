/*
 * Runs the colour filters on flat swatches with hand-worked results. ExpectCases passes each
 * swatch and its settings through a filter and names the failing case by its index. Most cases pin
 * rounding, clamping and the preservation of alpha at 8 and 16 bits. The HSL test also keeps one
 * filter across runs and tells from the progress reports whether its table was rebuilt.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/colour/CChannelMixer.h"
#include "Common/PImage/filters/colour/CColorize.h"
#include "Common/PImage/filters/colour/CHSL.h"
#include "Common/PImage/filters/colour/CRGB.h"
#include "Common/PImage/filters/colour/CSaturation.h"
#include "tests/support/Checks.h"

namespace {

using Calls = std::vector<ProgressLog::Call>;

/// Wide enough for the vector loop and its tail.
template <class Layout>
CDIBPtr Swatch(int red, int green, int blue, int alpha = 0)
{
    return FlatPicture<Layout>({37, 2}, MakePixel<Layout>(red, green, blue, alpha));
}

template <class Settings>
struct Case {
    Settings settings;
    CDIBPtr source;
    CDIBPtr expected;
};

template <class Filter, class Settings>
void ExpectCases(std::initializer_list<Case<Settings>> cases)
{
    for (const auto& each : cases) {
        EXPECT_TRUE(SamePicture(Apply<Filter>(each.source, FilterParams(each.settings)), each.expected))
            << "case " << &each - cases.begin();
    }
}

TEST(HSL, ShiftsEachCoordinateAndLeavesGreysWithoutHue)
{
    // A hue shift of 50 is half a turn, so plus and minus 50 agree. Full saturation keeps the
    // lightness 120 and stretches the range to 0 and 240. A grey ignores hue and saturation: 90
    // plus 20 percent of 255 is 141.
    ExpectCases<CHSL, HSLSettings>({
        {{50, 0, 0}, Swatch<Bgr24>(200, 100, 40), Swatch<Bgr24>(40, 140, 200)},
        {{50, 0, 0}, Swatch<Bgr24>(40, 140, 200), Swatch<Bgr24>(200, 100, 40)},
        {{-50, 0, 0}, Swatch<Bgr24>(200, 100, 40), Swatch<Bgr24>(40, 140, 200)},
        {{0, -100, 0}, Swatch<Bgr24>(200, 100, 40), Swatch<Bgr24>(120, 120, 120)},
        {{0, 100, 0}, Swatch<Bgr24>(200, 100, 40), Swatch<Bgr24>(240, 90, 0)},
        {{0, 0, 100}, Swatch<Bgr24>(200, 100, 40), Swatch<Bgr24>(255, 255, 255)},
        {{30, 80, 20}, Swatch<Bgr24>(90, 90, 90), Swatch<Bgr24>(141, 141, 141)},
        {{50, 0, 0}, Swatch<Rgba64>(50000, 20000, 10000, 77), Swatch<Rgba64>(10000, 40000, 50000, 77)},
    });

    const CDIBPtr noise = NoisePicture(PF_BGR24, {61, 43});
    EXPECT_TRUE(SamePicture(Apply<CHSL>(noise, CHSLParams()), noise));
}

TEST(HSL, KeepsItsTableOnlyForTheSourceItWasBuiltFrom)
{
    const CDIBPtr small = NoisePicture(PF_BGR24, {5, 2});
    CHSL filter;
    const auto callsOfRun = [&](const CDIBPtr& source, int hueShift) {
        CHSLParams params({.hueShift = hueShift});
        // Made by a separate filter and before the listener is attached, so its reports do not
        // enter the log.
        const CDIBPtr fresh = Apply<CHSL>(source, params);
        ProgressLog log;
        params.progress = log.Listen();
        EXPECT_TRUE(SamePicture(filter.Run(source, &params), fresh));
        return log.calls;
    };
    // The first two reports come from building the table and the last two from colouring the rows.
    // A run that reuses the table logs only the latter.
    const Calls tableThenColours = {{1, 2}, {2, 2}, {0, 2}, {1, 2}};
    EXPECT_EQ(callsOfRun(small, 10), tableThenColours);
    EXPECT_EQ(callsOfRun(small, 40), (Calls{{0, 2}, {1, 2}}));
    // Same size and format but other pixels, so the table must be built anew.
    EXPECT_EQ(callsOfRun(NoisePicture(PF_BGR24, {5, 2}, 2), 40), tableThenColours);

    const CDIBPtr tall = NoisePicture(PF_RGBA64, {9, 50});
    // The source stays the same while the thread count falls, and the kept filter must still equal
    // a new one under each count.
    for (const int bands : {4, 2, 1}) {
        const KRTCore::ThreadCountScope threads(bands);
        callsOfRun(tall, 25);
    }

    // The table for this source is being built again when the second report cancels. The next run
    // logs all four reports, which shows that the unfinished run left no table to reuse.
    ProgressLog log{.cancelAtCall = 1};
    CHSLParams cancelled;
    cancelled.progress = log.Listen();
    EXPECT_FALSE(filter.Run(small, &cancelled));
    EXPECT_EQ(callsOfRun(small, 10), tableThenColours);
}

TEST(Colorize, LooksTheGreyLevelUpInARampThatStopsShortOfWhite)
{
    // Hue 50 turns red into cyan, and saturation 50 spreads the level 128 to 64 and 191. With a
    // first value of -100 the result stays grey despite full saturation.
    ExpectCases<CColorize, ColorizeSettings>({
        {{0, 0}, Swatch<Bgr24>(255, 255, 255), Swatch<Bgr24>(254, 254, 254)},
        {{0, 100}, Swatch<Bgr24>(200, 100, 40), Swatch<Bgr24>(245, 0, 0)},
        {{50, 50}, FlatPicture<Grey8>({37, 2}, 128), Swatch<Bgr24>(64, 191, 191)},
        {{-100, 100}, FlatPicture<Grey8>({37, 2}, 64), Swatch<Bgr24>(64, 64, 64)},
    });
}

TEST(ChannelMixer, WeighsTheChannelsIntoAGreyAndKeepsAlpha)
{
    // Blue stands before green because designated initialisers must follow the order of
    // declaration.
    const ChannelMixerSettings mix = {.redWeight = 50, .blueWeight = 10, .greenWeight = 30, .constant = 1};
    // The mix is rounded before the constant is added: 100 + 30 + 4.6 = 134.6 becomes 135, and 1
    // more gives 136. The constant counts in 8-bit levels, so at 16 bits it adds 256 and 1340
    // becomes 1596. The largest constant must clamp to white, not wrap.
    ExpectCases<CChannelMixer, ChannelMixerSettings>({
        {mix, Swatch<Bgr24>(200, 100, 46), Swatch<Bgr24>(136, 136, 136)},
        {mix, Swatch<Bgra32>(200, 100, 40, 9), Swatch<Bgra32>(135, 135, 135, 9)},
        {mix, Swatch<Rgba64>(2000, 1000, 400, 9), Swatch<Rgba64>(1596, 1596, 1596, 9)},
        {{.constant = 300}, Swatch<Bgr24>(1, 2, 3), Swatch<Bgr24>(255, 255, 255)},
        {{.constant = INT_MAX}, Swatch<Rgba64>(1, 2, 3), Swatch<Rgba64>(65535, 65535, 65535)},
        // A negative mix is cut towards zero before the constant is added.
        {{.redWeight = -100, .constant = 50}, Swatch<Bgr24>(20, 0, 0), Swatch<Bgr24>(31, 31, 31)},
    });
}

TEST(Saturation, ScalesTheDistanceFromTheLuminanceAtEitherDepth)
{
    // The luminance of the first colour is about 125.9. At 50 each channel is scaled by 1.5 around
    // it: 300 - 63 = 237 for red, while blue falls below 0 and is clamped.
    ExpectCases<CSaturation, SaturationSettings>({
        {{0}, Swatch<Bgr24>(200, 100, 40), Swatch<Bgr24>(200, 100, 40)},
        {{-100}, Swatch<Bgr24>(200, 100, 40), Swatch<Bgr24>(125, 125, 125)},
        {{50}, Swatch<Bgr24>(200, 100, 40), Swatch<Bgr24>(237, 87, 0)},
        {{-100}, Swatch<Rgba64>(51200, 25600, 10240, 7), Swatch<Rgba64>(32240, 32240, 32240, 7)},
        // The weighted sum no longer fits 32 bits.
        {{100000}, Swatch<Rgba64>(60000, 50000, 53086, 7), Swatch<Rgba64>(65535, 0, 0, 7)},
        // At 8 bits the sum still fits, and the colour near the luminance stays exact.
        {{3'200'000}, Swatch<Bgr24>(2, 6, 21), Swatch<Bgr24>(0, 131, 255)},
    });
}

TEST(RGB, ScalesEachChannelByItsOwnGain)
{
    // A gain of 100 doubles and -100 gives 0; anything lower is clamped there too. Halves round
    // up: 41 * 1.5 = 61.5 gives 62 and 41 * 0.5 = 20.5 gives 21.
    ExpectCases<CRGB, RGBSettings>({
        {{100, -100, 50}, Swatch<Bgr24>(200, 100, 41), Swatch<Bgr24>(255, 0, 62)},
        {{-300, 0, -50}, Swatch<Bgr24>(200, 100, 41), Swatch<Bgr24>(0, 100, 21)},
    });

    ProgressLog log;
    CRGBParams params({100, -50, 50});
    params.progress = log.Listen();
    EXPECT_TRUE(SamePicture(CRGB().RunBasic(Swatch<Rgba64>(40000, 1001, 3, 5), &params),
                            Swatch<Rgba64>(65535, 501, 5, 5)));
    EXPECT_EQ(log.calls, (Calls{{1, 2}, {2, 2}}));
}

} // namespace
