/*
 * Checks the high-quality resampler, mainly by comparing it with the slow reference on pictures
 * full of edges and grain, at sizes that lead through its different paths. Other tests look at
 * what the reference cannot show: specks along a diagonal, the colour window's classes, progress
 * and cancelling, separate alpha, and refused input. Most go through Apply, but the comparison
 * calls RunBasic directly, because the reference leaves alpha at 0.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/resample/CResample.h"
#include "Common/PImage/filters/resample/ColourWindow.h"
#include "tests/Common/PImage/filters/resample/HighQualityReference.h"
#include "tests/support/Checks.h"

#include <cmath>

namespace {

CResampleParams To(Size size, float sharpness = 0, bool colourWindow = false)
{
    return CResampleParams({size.width, size.height, ResampleMethod::HighQuality, sharpness, colourWindow});
}

/// Strong edges in every direction, grain that grows from row to row, and warm colours.
template <class Layout>
CDIBPtr EdgyPicture(Size size)
{
    return PaintPicture<Layout>(size, [=](int x, int y) {
        const int dx = x - size.width / 2;
        const int dy = y - size.height / 2;
        const bool inDisc = dx * dx + dy * dy < 20;
        // The product of the first factors is scattered over 0 to 250, then scaled to less than 3
        // * y and wrapped below 55: row 0 has no grain, row 10 up to 29. The largest red is 254
        // and the smallest blue 22, so nothing leaves the range. `y * y * 104729` fits an int up
        // to row 143.
        const int grain = (x * 7919 + y * y * 104729) % 251 * 3 * y / 251 % 55;
        constexpr int kScale = Layout::kMax / 255;
        return MakePixel<Layout>(kScale * (inDisc ? 20 : 200 + grain), kScale * (x < 3 ? 255 : 150 - grain),
                                 kScale * (y == size.height - 2 ? 0 : 130 - 2 * grain + x % 9));
    });
}

TEST(HighQuality, EveryPassMatchesTheReference)
{
    // The path depends on the sizes: 24 × 21 to 30 × 15 shrinks the height, but 45 is more than
    // 42, so it stays cubic; 27 to 18 is exactly two thirds and windowed. An unchanged height, as
    // in the second job, still allows edges to be refined.
    const struct {
        Size from;
        CResampleParams params;
    } jobs[] = {
        {{15, 13}, To({35, 27}, 0.2F)},       // Cubic and edges.
        {{12, 14}, To({36, 14}, 1.5F, true)}, // The same, wider only.
        {{24, 21}, To({30, 15}, 1)},          // Cubic alone.
        {{27, 24}, To({18, 17})},             // Windowed, from two thirds on.
        {{90, 8}, To({8, 9})},                // The reach at both its limits.
        {{9, 20}, To({36, 8})},               // Windows that fall between the columns,
        {{20, 9}, To({8, 40})},               // and between the rows.
    };
    for (const auto& [from, params] : jobs) {
        for (const CDIBPtr& source : {EdgyPicture<Bgr24>(from), EdgyPicture<Rgba64>(from)}) {
            EXPECT_TRUE(SamePicture(CResample().RunBasic(ChunkedCopy(source, 5), &params),
                                    ReferenceHighQuality(source, params)))
                << source->GetBitsPerPixel() << " bits to " << params.width << " x " << params.height;
        }
    }
}

TEST(HighQuality, ADiagonalEdgeGetsNoSpecks)
{
    // Here the sharpening reaches beyond its patch, and must not count the patch's border twice.
    const CDIBPtr source = PaintPicture<Bgr24>({12, 12}, [](int x, int y) {
        return x > y ? Bgr24::Pixel{250, 250, 250} : Bgr24::Pixel{150, 150, 150};
    });
    const CDIBPtr result = Apply<CResample>(source, To({60, 60}, 1));
    ASSERT_TRUE(result);
    for (int distance = -10; distance <= 10; ++distance) {
        // Pixels at one distance from the diagonal should look alike. At five times the size the
        // pattern repeats every five rows, so rows 25 to 29 cover each phase, and the columns stay
        // clear of the borders.
        for (int y = 25; y < 30; ++y) {
            EXPECT_NEAR(PixelAt<Bgr24>(result, y + distance, y).g,
                        PixelAt<Bgr24>(result, 30 + distance, 30).g, 6)
                << distance << ", " << y;
        }
    }
}

TEST(HighQuality, TheColourWindowTakesWarmColoursOnly)
{
    // The logarithmic levels are 244, 230 and 220, so red leads green by 14 and blue is 17 below
    // their mean: an angle of 140 degrees at length 22, inside the inner window. The next colour
    // has the same hue but a length of 7, below the inner window's 10.
    EXPECT_EQ(Resample::EdgeSensitivity(200, 150, 120), 1);
    EXPECT_EQ(Resample::EdgeSensitivity(200, 185, 170), 1.5F);
    EXPECT_EQ(Resample::EdgeSensitivity(128, 128, 128), 3);
    EXPECT_EQ(Resample::EdgeSensitivity(120, 150, 200), 3);
}

TEST(HighQuality, ProgressCountsRowsOfBothPasses)
{
    const CDIBPtr source = PhotoPicture(PF_BGR24, {100, 100});
    const auto run = [&](int side, ProgressLog& log) {
        CResampleParams params = To({side, side});
        params.progress = log.Listen(0.2, 0.6);
        return Apply<CResample>(source, params);
    };
    using Call = ProgressLog::Call;
    ProgressLog both, cubic, windowed;
    const CDIBPtr enlarged = run(150, both);
    ASSERT_TRUE(enlarged && run(90, cubic) && run(50, windowed));
    ASSERT_EQ(both.calls.size(), 300U);
    // A row of the first pass counts 1 and a row of the second 4, so the total for 150 rows is
    // 750, and the second pass starts at 150 + 4. Cubic alone keeps the total of five per row but
    // stops after the first pass, at 89. The windowed path counts plain rows. The range given to
    // Listen does not alter these numbers.
    EXPECT_EQ((std::vector{both.calls[0], both.calls[149], both.calls[150], both.calls[299],
                           cubic.calls.back(), windowed.calls.back()}),
              (std::vector<Call>{{0, 750}, {149, 750}, {154, 750}, {750, 750}, {89, 450}, {49, 50}}));

    // Cancels early in the first pass, and at the last call of either path; even then no result
    // may come back.
    for (const auto& [side, call] : {std::pair{150, 3}, {150, 299}, {50, 49}}) {
        ProgressLog cancelling = {.cancelAtCall = call};
        EXPECT_FALSE(run(side, cancelling));
    }

    // Limits the work to one thread until the test ends; the picture must not depend on how rows
    // are shared out.
    const KRTCore::ThreadCountScope serial(1);
    EXPECT_TRUE(SamePicture(Apply<CResample>(source, To({150, 150})), enlarged));
}

TEST(HighQuality, AlphaIsResampledApart)
{
    const CDIBPtr source = PaintPicture<Rgba64>(
        {16, 16}, [](int x, int) { return MakePixel<Rgba64>(1000, 2000, 3000, x < 8 ? 0 : Rgba64::kMax); });
    const CDIBPtr result = Apply<CResample>(source, To({8, 8}));
    ASSERT_TRUE(result);
    // The colour survives where alpha is 0, so it is not weighted by alpha. Columns 0 and 7 lie
    // far from the step at x = 8 and keep pure alphas.
    EXPECT_EQ(PixelAt<Rgba64>(result, 0, 4), MakePixel<Rgba64>(1000, 2000, 3000, 0));
    EXPECT_EQ(PixelAt<Rgba64>(result, 7, 4), MakePixel<Rgba64>(1000, 2000, 3000, Rgba64::kMax));
}

TEST(HighQuality, RefusesWhatItCannotTakeButHandsOnASmallTarget)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {10, 10});
    EXPECT_TRUE(Apply<CResample>(source, To({8, 8}, 1.5F)));
    // NaN fails every ordinary comparison, so a check that merely looks for values too low or too
    // high would let it pass.
    for (const float sharpness : {-0.1F, 1.6F, NAN})
        EXPECT_FALSE(Apply<CResample>(source, To({8, 8}, sharpness)));
    // An unchanged size is refused, as is a source side of 7, while 8 is accepted in the jobs
    // above.
    EXPECT_FALSE(Apply<CResample>(source, To({10, 10})));
    EXPECT_FALSE(Apply<CResample>(NoisePicture(PF_BGR24, {7, 10}), To({20, 20})));
    EXPECT_FALSE(Apply<CResample>(NoisePicture(PF_GREY8, {10, 10}), To({8, 8})));
    EXPECT_FALSE(Apply<CResample>(NoisePicture(PF_BGRA32, {10, 10}), To({8, 8})));
    // A target side below 8 is no failure: the result is what ResizeDIB gives.
    EXPECT_TRUE(SamePicture(Apply<CResample>(source, To({7, 100})), ResizeDIB(source, {7, 100})));
}

} // namespace
