/*
 * Checks the pyramid noise filter from its parts up to the whole. Slow versions of reducing,
 * expanding, coring, median blending and range filtering are first compared with the fast steps,
 * then chained by a recursive SlowDenoise that splits off a detail band, treats the coarser
 * picture first and adds the band back. The filter tests run that chain for luminance and colour
 * planes with the settings they expect after strengths and image scale have been applied. Others
 * cover writing in place, refused input, progress, threads and the gain on noisy pictures.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/denoise/CLaplacianPyramid.h"
#include "Common/PImage/filters/denoise/CPyramidNoiseRemoval.h"
#include "Common/PImage/filters/denoise/Coring.h"
#include "Common/PImage/filters/denoise/MedianBlend.h"
#include "Common/PImage/filters/denoise/RangeFilter.h"
#include "tests/Common/PImage/filters/denoise/ReferencePlanes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace denoise;
using Direction = CLaplacianPyramid::Direction;

// The slow versions of the steps.

constexpr int kKernel[] = {1, 5, 8, 5, 1};

// Odd sizes round up, so 5x6 becomes 3x3. The 5x5 window is centred on the fine pixel (2x, 2y),
// and Plane repeats its edge samples where the window sticks out.
Plane SlowReduce(const Plane& fine)
{
    return Plane{(fine.width + 1) / 2, (fine.height + 1) / 2, fine.max}.Map([&](int x, int y) {
        int sum = 0;
        for (int i = 0; i < 25; ++i)
            sum += kKernel[i / 5] * kKernel[i % 5] * fine(2 * x - 2 + i % 5, 2 * y - 2 + i / 5);
        // The kernel's weights add up to 20, so the 25 products add up to 400, and adding 200
        // first rounds to the nearest level.
        return (sum + 200) / 400;
    });
}

// Adds the enlarged coarse plane to the fine one or subtracts it. Half the range is taken off the
// coarse samples first, so subtracting leaves a band in which that middle level means no
// difference, and adding the same coarse plane cancels it again.
Plane SlowExpand(const Plane& coarse, const Plane& fine, int sign)
{
    return fine.Map([&](int x, int y) {
        int sum = 0;
        // Taps whose position has the parity of the pixel fall on coarse samples. An even position
        // uses the weights 1, 8, 1 and an odd one 5, 5. Both add up to 10, so the divisor is 100
        // for any pixel.
        for (int r = y % 2; r < 5; r += 2) {
            for (int c = x % 2; c < 5; c += 2)
                sum += kKernel[r] * kKernel[c] * (coarse((x + c) / 2 - 1, (y + r) / 2 - 1) - fine.max / 2);
        }
        // The division cuts towards zero, so negative sums round differently from positive ones.
        // The ceiling is max - 1, hence an 8-bit result does not exceed 254.
        return std::clamp(fine(x, y) + sign * ((sum + 50) / 100), 0, fine.max - 1);
    });
}

// Shrinks differences from the middle level that are smaller than the threshold to d * d / t. The
// curve meets the untouched part at t, so there is no jump: with t = 10, a difference of 9 becomes
// 8, 3 becomes 1 and 10 stays 10.
Plane SlowCoring(const Plane& band, double threshold, double weight)
{
    const int bias = band.max / 2;
    const int t = weight > 0 ? KRTCore::Truncate(threshold + 0.5) * (band.max == 255 ? 1 : 256) : 0;
    return band.Map([&](int x, int y) {
        const int d = band(x, y) - bias;
        // A threshold of 0 keeps every sample through this test, which also keeps the division by
        // t below from meeting a zero.
        if (std::abs(d) >= t)
            return band(x, y);
        const int cored = bias + (d < 0 ? -1 : 1) * ((d * d + t / 2) / t);
        return KRTCore::Truncate(weight * cored + (1 - weight) * band(x, y));
    });
}

int SlowBlend(int filtered, int original, double weight, int max)
{
    // The weight is in units of 1/65536, so 0.7 becomes 45875, and adding 32768 rounds the shifted
    // result. 16-bit samples times such weights need 64 bits.
    const std::int64_t e = KRTCore::Truncate(weight * 65536 + 0.5);
    // A weight above 1 goes past the filtered value: weight 9 with 100 filtered and 50 original
    // gives 900 - 400 = 500, which is cut to 255.
    return std::clamp(static_cast<int>((filtered * e + original * (65536 - e) + 32768) >> 16), 0, max);
}

Plane SlowMedianBlend(const Plane& plane, double weight)
{
    return plane.Map([&](int x, int y) {
        return SlowBlend(SlowHybridMedian(plane, x, y, 2), plane(x, y), weight, plane.max);
    });
}

// Averages the pixels of a disc, where a neighbour counts less the more its level differs from the
// centre's, then blends that mean with the original. The weights are cut to whole numbers, which
// the fast filter has to reproduce exactly.
Plane SlowRangeFilter(const Plane& plane, double weight, double a, int radius)
{
    using std::numbers::pi;
    const auto weightOf = [&](double i) -> std::int64_t {
        return KRTCore::Truncate(plane.max == 255
                                     ? 2048 * a / (pi * (i / 255) * (i / 255) + pi / 4 * a * a)
                                     : 524288 * a / (pi * (i / 65535) * (i / 65535) + 16384 * pi * a * a));
    };
    return plane.Map([&](int x, int y) {
        std::int64_t sum = 0, total = 0;
        // The window is clipped to the plane, so edge samples are not repeated here as they are in
        // the kernel steps. A negative radius leaves both loops empty.
        for (int v = std::max(y - radius, 0); v <= std::min(y + radius, plane.height - 1); ++v) {
            for (int u = std::max(x - radius, 0); u <= std::min(x + radius, plane.width - 1); ++u) {
                // Corners of the square are left out: a radius of 2 takes 13 of the 25 pixels.
                if ((u - x) * (u - x) + (v - y) * (v - y) > radius * radius)
                    continue;
                const std::int64_t w = weightOf(plane(x, y) - plane(u, v));
                sum += w * plane(u, v);
                total += w;
            }
        }
        // The total is 0 when no pixel was visited or all weights were cut to 0, as with a scale
        // of 1e6. The pixel then stands for its own mean.
        const int mean = total == 0 ? plane(x, y) : static_cast<int>((sum + total / 2) / total);
        return SlowBlend(mean, plane(x, y), weight, plane.max);
    });
}

/// Returns the picture of level `k`, denoised.
Plane SlowDenoise(Plane plane, const NoiseLevels& levels, int k = 0)
{
    // Four levels of settings go with five pictures. The coarsest one is handed back as it is.
    if (k == 4)
        return plane;
    const NoiseLevelSettings& level = levels[k];
    // The finest level takes its median before it is split, so the coarser pictures are built from
    // the smoothed plane. This happens even with 0 iterations.
    if (k == 0 && level.medianWeight > 0)
        plane = SlowMedianBlend(plane, level.medianWeight);

    const Plane coarse = SlowReduce(plane);
    const Plane band = SlowCoring(SlowExpand(coarse, plane, -1), level.coringThreshold, level.blendWeight);
    // The coarse picture is denoised before it is added back, whereas the band was made with the
    // untreated one. That difference is how the work on coarse levels reaches the fine picture.
    plane = SlowExpand(SlowDenoise(coarse, levels, k + 1), band, 1);
    for (int i = 0; i < level.iterations; ++i) {
        // Below the finest level the median runs after the band is back, and just in the first
        // round. A level with 0 iterations therefore skips it.
        if (i == 0 && k != 0 && level.medianWeight > 0)
            plane = SlowMedianBlend(plane, level.medianWeight);
        if (level.blendWeight > 0 && level.rangeScale > 0)
            plane = SlowRangeFilter(plane, level.blendWeight, level.rangeScale, level.rangeRadius);
    }
    return plane;
}

CDIBPtr MapChannels(const CDIBPtr& picture, const std::function<Plane(const Plane&)>& map)
{
    std::vector<Plane> channels = ChannelsOf(picture);
    std::ranges::transform(channels, channels.begin(), map);
    return PictureFrom(channels, picture);
}

TEST(LaplacianPyramid, ReduceAndExpandMatchTheSlowVersions)
{
    for (const PixelFormat format : {PF_GREY8, PF_GREY16, PF_BGR24, PF_BGRA32, PF_RGBA64}) {
        for (const Size size : {Size{2, 2}, Size{5, 6}, Size{78, 3}}) {
            const CDIBPtr fine = NoisePicture(format, size);
            const CDIBPtr coarse = CLaplacianPyramid::Reduce(fine, {});
            EXPECT_TRUE(SamePicture(coarse, MapChannels(fine, SlowReduce))) << format << ' ' << size.width;

            for (const Direction direction : {Direction::Subtract, Direction::Add}) {
                // Expand writes into the fine picture, so the expected planes have to be computed
                // before the call. The Add round starts from the band that Subtract left behind.
                std::vector<Plane> expected = ChannelsOf(fine);
                for (std::size_t c = 0; c < expected.size(); ++c)
                    expected[c] =
                        SlowExpand(ChannelsOf(coarse)[c], expected[c], direction == Direction::Add ? 1 : -1);
                ASSERT_TRUE(CLaplacianPyramid::Expand(coarse, fine, direction, {}));
                EXPECT_TRUE(SamePicture(fine, PictureFrom(expected, fine))) << format << ' ' << size.width;
            }
        }
    }
}

TEST(LaplacianPyramid, AFlatPictureKeepsItsLevelUpToTheCeiling)
{
    // Level 0 gives (0 - 127) * 100 + 50 = -12650, which divides to -126, so the band is 126 and
    // adding -126 restores 0. For 255 the band is 127, and 127 + 128 = 255 is cut to 254.
    const struct {
        std::uint8_t level, band, restored;
    } cases[] = {{0, 126, 0}, {126, 126, 126}, {127, 127, 127}, {240, 127, 240}, {255, 127, 254}};
    for (const auto& [level, band, restored] : cases) {
        CLaplacianPyramid pyramid;
        ASSERT_TRUE(pyramid.Build(FlatPicture<Grey8>({9, 9}, level), 5, {}));
        EXPECT_TRUE(SamePicture(pyramid.GetLevel(1), FlatPicture<Grey8>({5, 5}, band)));
        // The side shrinks from 9 through 5, 3 and 2 to 1. The top level is a plain reduced
        // picture, not a band, so it holds the original level.
        EXPECT_TRUE(SamePicture(pyramid.GetLevel(4), FlatPicture<Grey8>({1, 1}, level)));
        EXPECT_FALSE(pyramid.GetLevel(-1) || pyramid.GetLevel(5));
        // Collapsing must return false once a single level remains, or this loop would not end.
        while (pyramid.CollapseTop({})) {
        }
        EXPECT_EQ(pyramid.GetLevelCount(), 1);
        EXPECT_TRUE(SamePicture(pyramid.GetLevel(0), FlatPicture<Grey8>({9, 9}, restored)));
    }
}

TEST(LaplacianPyramid, AFailedBuildLeavesItEmpty)
{
    const std::pair<CDIBPtr, int> cases[] = {{NoisePicture(PF_GREY8, {8, 100}), 5},
                                             {NoisePicture(PF_GREY8, {9, 9}), 0},
                                             {NoisePicture(PF_GREY4, {9, 9}), 1},
                                             {nullptr, 1}};
    for (const auto& [source, count] : cases) {
        CLaplacianPyramid pyramid;
        // The pyramid is filled first, so a count of 0 afterwards shows that the failed build
        // threw away the old levels as well.
        ASSERT_TRUE(pyramid.BuildGaussian(NoisePicture(PF_GREY8, {2, 2}), 2, {}));
        EXPECT_FALSE(pyramid.Build(source, count, {}));
        EXPECT_EQ(pyramid.GetLevelCount(), 0);
    }
}

TEST(LevelFilters, CoringShrinksOnlySmallDetails)
{
    // The middle level is 127, so the samples differ from it by 9, -3, 10 and -127. At threshold
    // 10 the first two shrink to 8 and -1. A threshold of 0.4 rounds to 0 and changes nothing. In
    // the last case all are cored to 127 and the weight of 30 overshoots: 30 * 127 - 29 * 124 =
    // 214, while the others run into 0 or 255.
    const struct {
        double threshold, weight;
        CDIBPtr expected;
    } cases[] = {
        {10, 1, PictureOf<Grey8>(4, {135, 126, 137, 0})},
        {10, 0.5, PictureOf<Grey8>(4, {135, 125, 137, 0})},
        {0.4, 1, PictureOf<Grey8>(4, {136, 124, 137, 0})},
        {1e30, 30, PictureOf<Grey8>(4, {0, 214, 0, 255})},
    };
    for (const auto& [threshold, weight, expected] : cases) {
        const CDIBPtr band = PictureOf<Grey8>(4, {136, 124, 137, 0});
        ASSERT_TRUE(CoreDetailBand(band, threshold, weight));
        EXPECT_TRUE(SamePicture(band, expected)) << threshold << ' ' << weight;
    }
}

TEST(LevelFilters, TheMedianBlendMatchesTheSlowVersion)
{
    for (const PixelFormat format : {PF_GREY8, PF_GREY16}) {
        for (const Size size : {Size{1, 1}, Size{3, 4}, Size{75, 6}}) {
            const CDIBPtr plane = NoisePicture(format, size);
            const CDIBPtr expected =
                MapChannels(plane, [](const Plane& p) { return SlowMedianBlend(p, 0.7); });
            EXPECT_TRUE(SamePicture(HybridMedianBlend(plane, 0.7, {}), expected))
                << format << ' ' << size.width;
        }
    }
}

TEST(LevelFilters, TheRangeFilterMatchesTheSlowVersion)
{
    const RangeFilterSettings cases[] = {
        {1, 0.8, 2},  {0.6, 0.05, 5},  {1, 0.8, 0},
        {1, 0.8, -3}, {1, 0.3, 30000}, {1, 1e-4, 3}, // The sums exceed 32 bits,
        {1, 1e-9, 3},                                // and so would a single weight.
        {1, 1e6, 3},                                 // Every weight is 0.
        {9, 0.8, 2},                                 // The blend overshoots the sample range.
    };
    for (const PixelFormat format : {PF_GREY8, PF_GREY16}) {
        const CDIBPtr plane = NoisePicture(format, {21, 7});
        for (const RangeFilterSettings& test : cases) {
            const CDIBPtr expected = MapChannels(plane, [&](const Plane& p) {
                return SlowRangeFilter(p, test.weight, test.scale, test.radius);
            });
            EXPECT_TRUE(SamePicture(RangeFilterDisc(plane, test, {}), expected))
                << format << " case " << &test - cases;
        }
    }
}

// The dark pixel becomes (255 * 449 + 1854) / 3708 = 31, where 3708 is the sum of both weights and
// 1854 is half of it for rounding. The bright one becomes (255 * 3259 + 1854) / 3708 = 224.
TEST(LevelFilters, TheRangeFilterWeighsByDifference)
{
    // At this scale a pixel counts 3259, and a neighbour at the other end of the range 449.
    EXPECT_TRUE(SamePicture(RangeFilterDisc(PictureOf<Grey8>(2, {0, 255}), {1, 0.8, 1}, {}),
                            PictureOf<Grey8>(2, {31, 224})));
}

/// Between them the levels take every step, alone and together.
constexpr NoiseLevels kBusyLevels = {{
    {.blendWeight = 0.75,
     .coringThreshold = 30,
     .medianWeight = 0.375,
     .rangeScale = 0.25,
     .rangeRadius = 1,
     .iterations = 1},
    {.blendWeight = 0.5,
     .coringThreshold = 12,
     .medianWeight = 0.75,
     .rangeScale = 0.5,
     .rangeRadius = 2,
     .iterations = 3},
    {.blendWeight = 1,
     .coringThreshold = 8,
     .medianWeight = 0.25,
     .rangeScale = 0.5,
     .rangeRadius = 2,
     .iterations = 0},
    {.blendWeight = 0.25,
     .coringThreshold = 20,
     .medianWeight = 0.125,
     .rangeScale = 0,
     .rangeRadius = 2,
     .iterations = 2},
}};

constexpr PyramidNoiseRemovalSettings kDefaults = {.luminanceLevels = kDefaultLuminanceLevels,
                                                   .colorLevels = kDefaultColourLevels};

CDIBPtr Denoise(const CDIBPtr& source, const PyramidNoiseRemovalSettings& settings, bool inPlace = false,
                const KRTCore::Progress& progress = {})
{
    CPyramidNoiseRemovalParams params(settings);
    params.inPlace = inPlace;
    params.progress = progress;
    return CPyramidNoiseRemoval().RunBasic(source, &params);
}

/// The level with its thresholds, its median weight and its blend weight multiplied.
NoiseLevelSettings Scaled(NoiseLevelSettings level, double thresholds, double median, double blend = 1)
{
    // The range scale is multiplied along with the coring threshold, since both say how large a
    // difference still counts as noise.
    level.coringThreshold *= thresholds;
    level.rangeScale *= thresholds;
    // The median weight stops at 1, so 0.75 doubled gives 1. The blend weight has no such limit,
    // and 0.75 doubled becomes 1.5.
    level.medianWeight = std::min(level.medianWeight * median, 1.0);
    level.blendWeight *= blend;
    return level;
}

TEST(PyramidNoiseRemoval, MatchesTheSlowVersionWithTheStrengthsApplied)
{
    const PyramidNoiseRemovalSettings settings = {1.0, 0.25, 0.5, 2.0, kBusyLevels, kBusyLevels};
    NoiseLevels luminance, colour;
    // The 2.0 in the settings doubles the median and blend weights of the luminance levels and
    // leaves colour alone. The strengths 0.25 and 0.5 multiply the thresholds of their own planes.
    for (int k = 0; k < 4; ++k) {
        luminance[k] = Scaled(kBusyLevels[k], 0.25, 2, 2);
        colour[k] = Scaled(kBusyLevels[k], 0.5, 1);
        // The busy levels ask for 1, 3, 0 and 2 rounds. Colour planes run at most two, so just the
        // 3 changes.
        colour[k].iterations = std::array{1, 2, 0, 2}[k];
    }
    for (const PixelFormat format : {PF_GREY8, PF_INDEXED8, PF_GREY16, PF_BGR24, PF_RGBA64}) {
        const CDIBPtr source = ScenePicture(format, {37, 22}, 30);
        const CDIBPtr expected = FilterPlanes(source, [&](const Plane& plane, bool isColour) {
            return SlowDenoise(plane, isColour ? colour : luminance);
        });
        EXPECT_TRUE(SamePicture(Denoise(ChunkedCopy(source, 5), settings), expected)) << format;
    }
}

TEST(PyramidNoiseRemoval, AReducedPictureTakesTheSettingsOfCoarserLevels)
{
    constexpr int kNone = -1;
    const struct {
        double imageScale, factor;
        // Names the level whose settings each level must take. At a scale of 0.25 the finest two
        // use those of levels 2 and 3 with doubled thresholds and median weights, level 2 gets the
        // defaults, and level 3 keeps its own settings with the same factor.
        std::array<int, 4> from;
    } cases[] = {{0.125, 1, {2, 3, kNone, 3}},
                 {0.25, 2, {2, 3, kNone, 3}},
                 {0.375, 1.5, {1, 2, 3, kNone}},
                 {0.75, 0.75, {0, 1, 2, 3}}};
    const CDIBPtr source = ScenePicture(PF_GREY8, {40, 33}, 30);
    for (const auto& [imageScale, factor, from] : cases) {
        NoiseLevels moved;
        for (int k = 0; k < 4; ++k)
            moved[k] = from[k] == kNone ? NoiseLevelSettings{} : Scaled(kBusyLevels[from[k]], factor, factor);
        EXPECT_TRUE(SamePicture(Denoise(source, {.imageScale = imageScale, .luminanceLevels = kBusyLevels}),
                                Denoise(source, {.luminanceLevels = moved})))
            << imageScale;
    }
}

TEST(PyramidNoiseRemoval, WithNothingToDoOnlyColoursMakeTheirRoundTrip)
{
    const CDIBPtr grey = NoisePicture(PF_GREY8, {3, 3});
    const CDIBPtr red = FlatPicture<Bgr24>({3, 3}, {0, 0, 255});
    // The pointers are compared: an idle run on a grey picture must return the source itself, not
    // an equal copy.
    EXPECT_EQ(Denoise(grey, {}), grey);
    EXPECT_TRUE(SamePicture(Denoise(red, {}), FlatPicture<Bgr24>({3, 3}, {0, 0, 254})));
    // These scales skip the filter altogether, so the red picture comes back as the same object
    // without the loss of the colour conversion.
    for (const double scale : {0.1, std::nan("")})
        EXPECT_EQ(Denoise(red, {.imageScale = scale, .luminanceLevels = kBusyLevels}), red);
}

TEST(PyramidNoiseRemoval, RefusesWhatItCannotCompute)
{
    EXPECT_TRUE(Denoise(NoisePicture(PF_BGR24, {9, 9}), kDefaults));
    // A side of 8 is too short for the five pictures of the pyramid, however long the other side
    // is, while 9 is enough.
    EXPECT_FALSE(Denoise(NoisePicture(PF_BGR24, {8, 100}), kDefaults));
    for (const PixelFormat format : {PF_RGB555, PF_GREY4, PF_BGRA32})
        EXPECT_FALSE(Denoise(NoisePicture(format, {9, 9}), kDefaults)) << format;
    EXPECT_FALSE(
        Denoise(NoisePicture(PF_BGR24, {9, 9}), {.colorStrength = 1e30, .colorLevels = kBusyLevels}));
}

TEST(PyramidNoiseRemoval, WritesTheSourceOnlyInPlaceAndKeepsItsAlpha)
{
    const PyramidNoiseRemovalSettings settings = {.luminanceLevels = kDefaultColourLevels};
    for (const PixelFormat format : {PF_GREY8, PF_BGR24, PF_RGBA64}) {
        const CDIBPtr source = NoisePicture(format, {12, 10});
        std::vector<Plane> expected = ChannelsOf(Denoise(source, settings));
        // Has to come before the run in place, which overwrites the source. Painting the same
        // noise again serves as the untouched original.
        EXPECT_TRUE(SamePicture(source, NoisePicture(format, {12, 10}))) << format;
        if (source->HasAlpha())
            expected.back() = ChannelsOf(source).back();

        EXPECT_EQ(Denoise(source, settings, true), source) << format;
        EXPECT_TRUE(SamePicture(source, PictureFrom(expected, source))) << format;
    }
}

TEST(PyramidNoiseRemoval, ProgressRisesThroughItsRangeAndEveryStepCanBeCancelled)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {9, 9});
    const PyramidNoiseRemovalSettings settings = {.luminanceLevels = kBusyLevels,
                                                  .colorLevels = kDefaultColourLevels};
    ProgressLog log;
    ASSERT_TRUE(Denoise(source, settings, false, log.Listen(0.5, 1.0)));
    EXPECT_TRUE(std::ranges::is_sorted(log.calls));
    EXPECT_EQ(log.calls.front(), ProgressLog::Call(51, 100));
    EXPECT_EQ(log.calls.back(), ProgressLog::Call(100, 100));

    // Refuses at each call in turn. The log must then end with that call, which shows that no
    // further step reports after a refusal.
    for (int call = 0; call < std::ssize(log.calls); ++call) {
        ProgressLog cancelling{call};
        ASSERT_FALSE(Denoise(source, settings, false, cancelling.Listen())) << call;
        ASSERT_EQ(std::ssize(cancelling.calls), call + 1);
    }
}

TEST(PyramidNoiseRemoval, BuildingTakesAQuarterOfTheProgressAndEachLevelAQuarterOfTheRest)
{
    ProgressLog log;
    ASSERT_TRUE(Denoise(NoisePicture(PF_GREY8, {9, 9}), kDefaults, false, log.Listen()));
    std::vector<int> percents;
    for (const auto& [done, total] : log.calls) {
        // Reports below 25 belong to building the pyramid and are left out, and repeated
        // percentages are merged. The remaining 75 percent split into four steps of 18.75, so the
        // levels begin at 25, 43.75, 62.5 and 81.25, cut to whole numbers.
        if (done >= 25 && (percents.empty() || done != percents.back()))
            percents.push_back(done);
    }
    EXPECT_EQ(percents, (std::vector{25, 43, 62, 81}));
}

TEST(PyramidNoiseRemoval, ThreadsDoNotChangeTheResult)
{
    // Odd sides make the reduced sizes round up, and the picture is large enough to be shared
    // among threads.
    const CDIBPtr source = PhotoPicture(PF_GREY8, {401, 335});
    const KRTCore::ThreadCountScope one(1);
    const CDIBPtr expected = Denoise(source, {.luminanceLevels = kBusyLevels});
    const KRTCore::ThreadCountScope several(3);
    EXPECT_TRUE(SamePicture(Denoise(source, {.luminanceLevels = kBusyLevels}), expected));
}

TEST(PyramidNoiseRemoval, BringsANoisyPictureCloserToTheCleanOne)
{
    const CDIBPtr clean = ScenePicture(PF_BGR24, {96, 80}, 0);
    const CDIBPtr noisy = ScenePicture(PF_BGR24, {96, 80}, 30);
    const auto errorLeft = [&](const NoiseLevels& colourLevels) {
        // At full strength the default levels would smear the disc's colour far beyond its edge.
        const CPyramidNoiseRemovalParams params({1.0, 0.1, 0.1, 1.0, kDefaultLuminanceLevels, colourLevels});
        // Gives the share of the original error that is left after filtering: below 1 is a gain,
        // and 0.5 means the error was halved.
        return RootMeanSquareError(Apply<CPyramidNoiseRemoval>(noisy, params), clean) /
               RootMeanSquareError(noisy, clean);
    };
    // The default colour levels leave the finest grain alone, and this noise has hardly any other.
    EXPECT_LT(errorLeft(kDefaultColourLevels), 0.9);
    EXPECT_LT(errorLeft(kDefaultLuminanceLevels), 0.5);
}

} // namespace
