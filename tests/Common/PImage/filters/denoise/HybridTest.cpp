/*
 * Checks the hybrid median noise filter against SlowDenoise, which decides each pixel by itself
 * from medians at up to four radii. FilterPlanes splits a picture into planes, gives each the
 * luminance or colour strength and puts the result together again. The remaining tests fix the
 * exact threshold, the loss in the colour conversion, independence from threads, progress, refused
 * input and the actual gain on a noisy scene.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/denoise/CHybridNoiseRemoval.h"
#include "tests/Common/PImage/filters/denoise/ReferencePlanes.h"

namespace {

CDIBPtr Denoise(const CDIBPtr& source, const HybridNoiseRemovalSettings& settings,
                const KRTCore::Progress& progress = {})
{
    CHybridNoiseRemovalParams params(settings);
    params.progress = progress;
    return CHybridNoiseRemoval().RunBasic(source, &params);
}

Plane SlowDenoise(const Plane& plane, int radius, double strength)
{
    // The strength becomes a whole percentage used as a difference in 8-bit levels, and 16-bit
    // planes take 256 times as much. With radius 18 and strength 0.09, t is 9 and the pairs are
    // {9, 3}, {3, 4}, {2, 18} and {1, 90}.
    const int t = KRTCore::Truncate(strength * 100 + 0.5) * (plane.max == 255 ? 1 : 256);
    const std::pair<int, int> scales[] = {
        {radius / 2, t / 3}, {radius / 5, t / 2}, {radius / 9, 2 * t}, {1, 10 * t}};
    return plane.Map([&](int x, int y) {
        for (const auto& [r, threshold] : scales) {
            // A radius that reaches outside the plane is skipped, not clamped. As even radius 1
            // does not fit there, the outermost rows and columns stay unchanged.
            if (r == 0 || x < r || x >= plane.width - r || y < r || y >= plane.height - r)
                continue;
            const int median = SlowHybridMedian(plane, x, y, r);
            // The first radius whose median differs from the pixel by less than its threshold
            // wins, so wide medians come before narrow ones. If none qualifies, the pixel is kept.
            if (median != plane(x, y) && std::abs(median - plane(x, y)) < threshold)
                return median;
        }
        return plane(x, y);
    });
}

TEST(HybridNoiseRemoval, MatchesTheSlowVersion)
{
    // With INT_MAX as radius, just the fixed radius 1 fits the picture, and the strength of -1.0
    // gives a negative threshold that no difference can be below. The 1x1 picture has no room for
    // any radius.
    const struct {
        PixelFormat format;
        Size size;
        HybridNoiseRemovalSettings settings;
    } cases[] = {
        {PF_GREY8, {77, 25}, {18, 0.09, 0}},  {PF_INDEXED8, {7, 30}, {7, 0.4, 0}},
        {PF_GREY16, {45, 23}, {21, 0.02, 0}}, {PF_BGR24, {55, 22}, {18, 0.2, 0.05}},
        {PF_BGR24, {12, 9}, {10, 0, 3.0}},    {PF_BGR24, {9, 8}, {INT_MAX, 0.3, -1.0}},
        {PF_RGBA64, {29, 13}, {5, 0.1, 0.3}}, {PF_RGBA64, {1, 1}, {0, 1.0, 1.0}},
    };
    for (const auto& test : cases) {
        const CDIBPtr source = ScenePicture(test.format, test.size, 40);
        const CDIBPtr expected =
            FilterPlanes(source, [&s = test.settings](const Plane& plane, bool isColour) {
                return SlowDenoise(plane, s.radius, isColour ? s.colorStrength : s.luminanceStrength);
            });
        EXPECT_TRUE(SamePicture(Denoise(ChunkedCopy(source, 4), test.settings), expected))
            << "case " << &test - cases;
    }
}

TEST(HybridNoiseRemoval, ASpeckGoesOnlyWhenItIsBelowTheThreshold)
{
    const auto speck = [](std::uint8_t level) {
        return PictureOf<Grey8>(3, {5, 5, 5, 5, level, 5, 5, 5, 5});
    };
    // Radius 0 leaves the 3x3 median alone, with a threshold of 10 * 10 = 100. A speck of 104
    // differs by 99 and goes, one of 105 differs by exactly 100 and stays.
    EXPECT_TRUE(SamePicture(Denoise(speck(104), {0, 0.1}), speck(5)));
    EXPECT_TRUE(SamePicture(Denoise(speck(105), {0, 0.1}), speck(105)));
    EXPECT_TRUE(SamePicture(Denoise(speck(255), {0, 1e30}), speck(5)));
}

TEST(HybridNoiseRemoval, UnchangedColoursStillMakeTheRoundTrip)
{
    // Zero strength changes no plane, yet the conversion to luminance and colour and back turns a
    // red of 255 into 254.
    EXPECT_TRUE(SamePicture(Denoise(FlatPicture<Bgr24>({3, 3}, {0, 0, 255}), {}),
                            FlatPicture<Bgr24>({3, 3}, {0, 0, 254})));
}

TEST(HybridNoiseRemoval, BandsAndThreadsLeaveNoSeams)
{
    const CDIBPtr source = PhotoPicture(PF_BGR24, {184, 180});
    for (const int radius : {0, 19}) {
        const CHybridNoiseRemovalParams params({radius, 0.5, 0.5});
        const KRTCore::ThreadCountScope one(1);
        const CDIBPtr expected = Apply<CHybridNoiseRemoval>(source, params);
        // This scope is opened while the one-thread scope still lives, so it must take precedence
        // until the loop body ends.
        const KRTCore::ThreadCountScope several(5);
        EXPECT_TRUE(SamePicture(Apply<CHybridNoiseRemoval>(source, params), expected)) << radius;
        EXPECT_TRUE(SamePicture(Denoise(source, params), expected)) << radius;
    }
}

TEST(HybridNoiseRemoval, ProgressStopsAtTheEndOfItsRangeAndCanCancel)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {8, 4});
    ProgressLog log;
    EXPECT_TRUE(Denoise(source, {18, 1, 1}, log.Listen(0.25, 0.75)));
    // Four rows divide the range from 0.25 to 0.75 into steps of 12.5 percent, cut to whole
    // numbers: 37.5 is reported as 37 and 62.5 as 62.
    EXPECT_EQ(log.calls,
              (std::vector<ProgressLog::Call>{{25, 100}, {37, 100}, {50, 100}, {62, 100}, {75, 100}}));

    // Calls 0 and 4 are the first and the last, so even a refusal at the very end must discard the
    // result.
    for (const int call : {0, 4}) {
        ProgressLog cancelling{call};
        EXPECT_FALSE(Denoise(source, {18, 1, 1}, cancelling.Listen()));
    }
}

TEST(HybridNoiseRemoval, RefusesANegativeRadiusAndPackedPixels)
{
    EXPECT_FALSE(Denoise(NoisePicture(PF_BGR24, {8, 8}), {-1, 1, 1}));
    for (const PixelFormat format : {PF_RGB555, PF_GREY4, PF_BGRA32})
        EXPECT_FALSE(Denoise(NoisePicture(format, {8, 8}), {2, 1, 1})) << format;
}

TEST(HybridNoiseRemoval, BringsANoisyPictureCloserToTheCleanOne)
{
    const CDIBPtr clean = ScenePicture(PF_BGR24, {96, 80}, 0);
    const CDIBPtr noisy = ScenePicture(PF_BGR24, {96, 80}, 30);
    const CDIBPtr result = Apply<CHybridNoiseRemoval>(noisy, CHybridNoiseRemovalParams({18, 0.5, 0.5}));
    EXPECT_LT(RootMeanSquareError(result, clean), 0.8 * RootMeanSquareError(noisy, clean));
}

} // namespace
