/*
 * Tests four filters that reduce a picture to fewer tones or to shaded relief. Expected values are
 * worked out by hand where the arithmetic is short. Oil painting is also compared with
 * PlainOilPaint, which counts the whole window again for each pixel. The thread count is fixed
 * where banding or progress is under test, since both depend on how the rows are divided.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/ConvertDIB.h"
#include "Common/PImage/filters/stylise/CEmboss.h"
#include "Common/PImage/filters/stylise/COilPaint.h"
#include "Common/PImage/filters/stylise/CPosterize.h"
#include "Common/PImage/filters/stylise/CThreshold.h"
#include "tests/support/Checks.h"

#include <map>

namespace {

using Calls = std::vector<ProgressLog::Call>;

TEST(Threshold, BlackensUpToTheThresholdInEveryFormat)
{
    // A colour is judged by its mean in whole numbers: 302 / 3 is 100 and goes black, 303 / 3 is
    // 101 and does not. Alpha 7 and 8 stay as they are.
    const CDIBPtr colour = PictureOf<Bgra32>(2, {{0, 102, 200, 7}, {0, 103, 200, 8}});
    const struct {
        ThresholdSettings settings;
        CDIBPtr source;
        CDIBPtr expected;
    } cases[] = {
        {{100, false}, colour, PictureOf<Bgra32>(2, {{0, 0, 0, 7}, {255, 255, 255, 8}})},
        {{100, true}, colour, PictureOf<Bgra32>(2, {{0, 0, 0, 7}, {0, 103, 200, 8}})},
        {{-1, false}, FlatPicture<Bgr24>({1, 1}, {}), FlatPicture<Bgr24>({1, 1}, {255, 255, 255})},
        {{100, false}, PictureOf<Grey8>(2, {100, 101}), PictureOf<Grey8>(2, {0, 255})},
        {{100, true}, PictureOf<Grey8>(2, {100, 101}), PictureOf<Grey8>(2, {0, 101})},
    };
    for (const auto& [settings, source, expected] : cases)
        EXPECT_TRUE(SamePicture(Apply<CThreshold>(source, CThresholdParams(settings)), expected));
}

TEST(Threshold, ReportsItsShareInPercentEvenWithFewerRowsThanThreads)
{
    const KRTCore::ThreadCountScope threads(64);
    ProgressLog log;
    CThresholdParams params;
    // The filter's share runs from 25 to 75 percent, so rows 0, 10 and 20 of 30 come out as 25,
    // 41.7 and 58.3, rounded to whole numbers.
    params.progress = log.Listen(0.25, 0.75);
    EXPECT_TRUE(Apply<CThreshold>(NoisePicture(PF_BGR24, {4, 30}), params));
    EXPECT_EQ(log.calls, (Calls{{25, 100}, {42, 100}, {58, 100}}));
}

TEST(Posterize, ClimbsItsStaircase)
{
    using Stairs = std::map<int, int>; // From a level to the first value that gives it.
    const auto stairsOf = [](int levels) {
        const CDIBPtr ramp =
            PaintPicture<Bgr24>({256, 1}, [](int x, int) { return MakePixel<Bgr24>(x, x, x); });
        const CDIBPtr result = Apply<CPosterize>(ramp, CPosterizeParams({levels}));
        Stairs stairs;
        // emplace keeps the first x seen for a level, so each entry marks where a step begins.
        for (int x = 0; x < 256; ++x)
            stairs.emplace(PixelAt<Bgr24>(result, x, 0).g, x);
        return stairs;
    };
    EXPECT_EQ(stairsOf(1), (Stairs{{0, 0}, {255, 129}}));
    EXPECT_EQ(stairsOf(4), (Stairs{{0, 0}, {86, 65}, {174, 131}, {255, 197}}));
    EXPECT_EQ(stairsOf(16).size(), 15U);
    EXPECT_EQ(stairsOf(300).size(), 86U);
}

TEST(Emboss, ShadesASlopeByItsAngleToTheLight)
{
    // The normal is (-60, 120, 153) at depth 10.
    const CDIBPtr slope = PaintPicture<Grey8>({3, 3}, [](int x, int y) { return 10 * x + 20 * y; });
    // The normal is 203.5 long. Light from angle 0 at height 45 is about (180, 0, 180), which
    // gives the centre (153 - 60) * 180 / 203.5 = 82; a negative product gives 0. The border lacks
    // a full neighbourhood and shows the light's vertical part, 255 * sin(45) = 180.
    const struct {
        EmbossSettings settings;
        std::uint8_t border, centre;
    } cases[] = {
        {{0, 45, 10}, 180, 82}, {{180, 45, 10}, 180, 188}, {{90, 45, 10}, 180, 241},
        {{270, 10, 10}, 44, 0}, {{0, 90, 0}, 255, 254},    {{90, -45, 5000}, 76, 160},
    };
    for (const auto& [settings, border, centre] : cases) {
        const CDIBPtr expected = PaintPicture<Grey8>(
            {3, 3}, [b = border, c = centre](int x, int y) { return x == 1 && y == 1 ? c : b; });
        EXPECT_TRUE(SamePicture(Apply<CEmboss>(slope, CEmbossParams(settings)), expected)) << int{centre};
    }
}

TEST(Emboss, LevelGroundAndPicturesWithoutAnInsideGetTheBackground)
{
    // The last two are one pixel high or wide, so none of their pixels has neighbours on all
    // sides.
    for (const CDIBPtr& source : {FlatPicture<Bgr24>({40, 4}, {9, 99, 199}), NoisePicture(PF_BGR24, {5, 1}),
                                  NoisePicture(PF_BGR24, {1, 5})}) {
        const CDIBPtr expected = FlatPicture<Grey8>(source->GetSize(), 180);
        EXPECT_TRUE(SamePicture(Apply<CEmboss>(source, CEmbossParams({30, 45, 5000})), expected));
    }
}

TEST(Emboss, BandsGiveTheSameReliefInGreyOrInTheSourcesFormat)
{
    const CDIBPtr source = PhotoPicture(PF_BGR24, {45, 41});
    CEmbossParams single({135, 40, 4});
    single.multithreading = false;
    const CDIBPtr grey = Apply<CEmboss>(source, single);

    const KRTCore::ThreadCountScope threads(3);
    EXPECT_TRUE(SamePicture(Apply<CEmboss>(source, CEmbossParams({135, 40, 4, 2})), grey));
    EXPECT_TRUE(
        SamePicture(Apply<CEmboss>(source, CEmbossParams({135, 40, 4, 1})), ConvertDIB(grey, PF_BGR24)));
}

/// Counts every window afresh.
CDIBPtr PlainOilPaint(const CDIBPtr& source, int radius, int shift)
{
    const CDIBBits bits = source->LockBits().value();
    const PixelRows<const Bgr24> in(bits);
    return PaintPicture<Bgr24>(in.GetSize(), [&](int x, int y) {
        int count[256] = {}, red[256] = {}, green[256] = {}, blue[256] = {};
        // The window is cut off at the picture's edges but contains the pixel itself, so the
        // fullest bin has a count of at least 1 and can be divided by.
        for (int row = std::max(y - radius, 0); row <= std::min(y + radius, in.Height() - 1); ++row) {
            for (int column = std::max(x - radius, 0); column <= std::min(x + radius, in.Width() - 1);
                 ++column) {
                const auto [b, g, r] = in[row][column];
                const int bin = (b + 5 * g + 2 * r) / 8 >> shift;
                ++count[bin];
                red[bin] += r;
                green[bin] += g;
                blue[bin] += b;
            }
        }
        // max_element returns the first of equal counts, so a tie goes to the darker bin.
        const auto bin = std::max_element(count, count + 256) - count;
        return MakePixel<Bgr24>(red[bin] / count[bin], green[bin] / count[bin], blue[bin] / count[bin]);
    });
}

TEST(OilPaint, TheSlidingWindowAgreesWithARecount)
{
    const KRTCore::ThreadCountScope threads(3);
    const CDIBPtr source = NoisePicture(PF_BGR24, {25, 26});
    // The filter takes a number of levels, the model a shift that leaves 256 >> shift bins. The
    // number is rounded up to a power of two, so 3 gives 4 bins and 17 gives 32. A setting of 0 is
    // expected to act like 2, and 256 like 8.
    const struct {
        int radius, levels, shift;
    } cases[] = {{0, 8, 5},   {1, 0, 7},   {1, 129, 0}, {2, 3, 6},
                 {3, 256, 5}, {4, 128, 1}, {10, 2, 7},  {13, 17, 3}};
    for (const auto& [radius, levels, shift] : cases) {
        EXPECT_TRUE(SamePicture(Apply<COilPaint>(source, COilPaintParams({radius, levels})),
                                PlainOilPaint(source, radius, shift)))
            << radius << ", " << levels;
    }

    const CDIBPtr small = NoisePicture(PF_BGR24, {6, 5});
    // No pixel is more than 5 away from another, so radius 6 already covers this picture and
    // INT_MAX must give the same.
    EXPECT_TRUE(
        SamePicture(Apply<COilPaint>(small, COilPaintParams({INT_MAX, 8})), PlainOilPaint(small, 6, 5)));
    EXPECT_FALSE(Apply<COilPaint>(source, COilPaintParams({-1, 8})));
}

TEST(OilPaint, BoostsTheLeadingChannelByTheRoomItHas)
{
    // A single pixel with radius 0 comes out of the painting unchanged, so only the boost shows. A
    // boost of 2 adds 20 to blue 139, 10 to 140 and nothing to 180. Three equal channels count as
    // green, and results stay between 0 and 255.
    const struct {
        int boost;
        Bgr24::Pixel colour, expected;
    } cases[] = {
        {2, {139, 0, 0}, {159, 0, 0}},    {2, {140, 0, 0}, {150, 0, 0}}, {2, {180, 0, 0}, {180, 0, 0}},
        {-2, {0, 0, 101}, {0, 0, 89}},    {-2, {0, 0, 100}, {0, 0, 94}}, {-2, {0, 0, 60}, {0, 0, 60}},
        {2, {50, 50, 50}, {50, 56, 50}},  {2, {0, 150, 0}, {0, 152, 0}}, {20, {100, 0, 0}, {255, 0, 0}},
        {INT_MIN, {0, 70, 0}, {0, 0, 0}},
    };
    for (const auto& [boost, colour, expected] : cases) {
        const CDIBPtr result =
            Apply<COilPaint>(FlatPicture<Bgr24>({1, 1}, colour), COilPaintParams({0, 8, boost}));
        EXPECT_EQ(PixelAt<Bgr24>(result, 0, 0), expected);
    }
}

} // namespace
