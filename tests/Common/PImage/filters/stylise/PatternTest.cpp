/*
 * Tests four stylise filters against pixels worked out by hand or by slow local models. PlainTiles
 * and PlainWeave rebuild the expected picture with direct loops. They take pixel counts where the
 * filters take settings in finer units, so the cases also check how settings are converted and
 * limited. Some tests fix the thread count, because noise restarts with each band.
 */
#include "Common/KRTCore/Random.h"
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/stylise/CAddNoise.h"
#include "Common/PImage/filters/stylise/CAntialiasAroundCircle.h"
#include "Common/PImage/filters/stylise/CScatteredTiles.h"
#include "Common/PImage/filters/stylise/CWeave.h"
#include "tests/support/Checks.h"

#include <cmath>
#include <random>

namespace {

using Calls = std::vector<ProgressLog::Call>;

constexpr PackedColour kOrange = {0x0080FF};
constexpr Bgr24::Pixel kOrangePixel = {0, 128, 255};

// Seed 1 draws 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358.
TEST(AddNoise, DrawsItsNumbersInAFixedOrder)
{
    const CDIBPtr source = FlatPicture<Bgr24>({1, 2}, {30, 20, 110});
    // A pixel's first draw decides whether it changes, in steps of 32: 19169 / 32 = 599, so amount
    // 599 changes the second pixel and 598 does not. At strength 10 the next three, in steps of
    // 1638 and less 10, move red, green and blue: 18467, 6334 and 26500 give +1, -7 and +6.
    // Monochrome takes one draw for all three channels. The last case gives what amount 1 and
    // strength 255 would.
    const struct {
        AddNoiseSettings settings;
        Bgr24::Pixel first, second;
    } cases[] = {
        {{.amount = 599, .strength = 10}, {36, 13, 111}, {37, 17, 109}},
        {{.amount = 598, .strength = 10}, {36, 13, 111}, {30, 20, 110}},
        {{.amount = 999, .strength = 10, .monochrome = true}, {111, 111, 111}, {116, 116, 116}},
        {{.amount = 1, .strength = 10, .tint = true, .tintColour = {0x0064FF}}, {36, 61, 255}, {30, 20, 110}},
        {{.amount = 4, .strength = 10, .nearTarget = true, .targetColour = {0x1E146F}},
         {36, 13, 111},
         {30, 20, 110}},
        {{.amount = 3, .strength = 10, .nearTarget = true, .targetColour = {0x1E146F}},
         {30, 20, 110},
         {30, 20, 110}},
        {{.amount = 0, .strength = 999}, {189, 0, 143}, {30, 20, 110}},
    };
    for (const auto& each : cases) {
        EXPECT_TRUE(SamePicture(Apply<CAddNoise>(source, CAddNoiseParams(each.settings)),
                                PictureOf<Bgr24>(1, {each.first, each.second})))
            << "case " << &each - cases;
    }
}

TEST(AddNoise, EveryBandStartsTheSequenceAfresh)
{
    const KRTCore::ThreadCountScope threads(2);
    const CDIBPtr result =
        Apply<CAddNoise>(FlatPicture<Bgr24>({9, 30}, kOrangePixel), CAddNoiseParams({500, 40}));
    EXPECT_TRUE(SamePicture(ViewOfRows(result, 0, 15), ViewOfRows(result, 15, 30)));
}

TEST(AddNoise, TheUniformFillIsOneSequenceInRowOrderOnAnyNumberOfThreads)
{
    const KRTCore::ThreadCountScope threads(4);
    const Size size = {1600, 21};
    // The model takes one number per pixel, so PaintPicture has to visit them in row order. Seed
    // 999 stands against a setting of 5000, which checks the upper limit.
    std::mt19937 engine(999);
    const CDIBPtr expected = PaintPicture<Bgr24>(size, [&](int, int) {
        const int grey = static_cast<int>(engine() & 255);
        return MakePixel<Bgr24>(grey, grey, grey);
    });

    ProgressLog log;
    CAddNoiseParams params({.seed = 5000, .uniformFill = true});
    params.progress = log.Listen();
    EXPECT_TRUE(SamePicture(Apply<CAddNoise>(NoisePicture(PF_BGR24, size), params), expected));
    EXPECT_EQ(log.calls, (Calls{{0, 21}, {10, 21}, {20, 21}}));
}

TEST(AntialiasAroundCircle, KeepsTheInsideFillsTheOutsideAndBlendsTheRim)
{
    const KRTCore::ThreadCountScope threads(4);
    const Bgr24::Pixel kept = {100, 100, 100};
    const CDIBPtr result = Apply<CAntialiasAroundCircle>(FlatPicture<Bgr24>({210, 210}, kept),
                                                         CAntialiasAroundCircleParams({kOrange}));
    // With the centre at (105, 105) and a radius of 100, (176, 176) lies 100.41 away and takes
    // 0.41 of the fill: green becomes 100 + 28 * 0.41 = 111.
    const std::pair<Point, Bgr24::Pixel> cases[] = {
        {{105, 5}, kept},   {{105, 4}, kOrangePixel},     {{206, 105}, kOrangePixel},
        {{175, 175}, kept}, {{176, 176}, {59, 111, 163}}, {{209, 209}, kOrangePixel},
    };
    for (const auto& [point, expected] : cases)
        EXPECT_EQ(PixelAt<Bgr24>(result, point.x, point.y), expected) << point.x << ", " << point.y;
}

/// Moves pixel by pixel, and tests each against the picture's edges.
CDIBPtr PlainTiles(const CDIBPtr& source, Size tile, int span, int seed)
{
    const auto [width, height] = source->GetSize();
    const CDIBPtr result = FlatPicture<Bgr24>({width, height}, kOrangePixel);
    const CDIBBits bits = result->LockBits().value();
    const PixelRows<Bgr24> out(bits);
    KRTCore::RandomGenerator random(seed);
    for (int y0 = 0; y0 < height; y0 += tile.height) {
        for (int x0 = 0; x0 < width; x0 += tile.width) {
            // One draw moves the tile equally in x and y, so along a diagonal. With span 10 a draw
            // of 41 gives 0 - 5 = -5, and 18467 gives 5 - 5 = 0. The span must lie between 1 and
            // 32767, or a divisor becomes zero.
            const int offset = random.Next() / (32767 / span) - span / 2;
            for (int i = 0; i < tile.height && y0 + i < height; ++i) {
                for (int j = 0; j < tile.width && x0 + j < width; ++j) {
                    const int x = x0 + j + offset, y = y0 + i + offset;
                    const bool inner = i >= 1 && i <= tile.height - 2 && j >= 1 && j <= tile.width - 2;
                    if (x >= 0 && x < width && y >= 0 && y < height)
                        out[y][x] = inner ? PixelAt<Bgr24>(source, x0 + j, y0 + i) : kOrangePixel;
                }
            }
        }
    }
    return result;
}

TEST(ScatteredTiles, AgreesWithMovingEveryPixelByItself)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {81, 61}); // A diagonal of 101.4.
    // The expected spans fit 0.3 * 101.4 * setting / 1000: 340 gives 10, and 5000 is held to 1000,
    // which gives 30. A span or a seed of 0 becomes 1.
    const struct {
        ScatteredTilesSettings settings;
        CDIBPtr expected;
    } cases[] = {
        {{700, 400, false, 340, kOrange, 7}, PlainTiles(source, {7, 4}, 10, 7)},
        {{5000, 1, true, 5000, kOrange, 5000}, PlainTiles(source, {10, 10}, 30, 999)},
        {{300, 900, false, 0, kOrange, 0}, PlainTiles(source, {3, 9}, 1, 1)},
    };
    for (const auto& [settings, expected] : cases)
        EXPECT_TRUE(SamePicture(Apply<CScatteredTiles>(source, CScatteredTilesParams(settings)), expected));

    ProgressLog log{.cancelAtCall = 2};
    CScatteredTilesParams params(cases[0].settings);
    params.progress = log.Listen();
    EXPECT_FALSE(Apply<CScatteredTiles>(source, params));
    EXPECT_EQ(log.calls, (Calls{{0, 61}, {4, 61}, {8, 61}}));
}

TEST(ScatteredTiles, SurvivesADisplacementWiderThanTheGeneratorsRange)
{
    // Here 0.3 * 110000 is 33000, more than 32767, so 32767 / span would be 0.
    const CScatteredTilesParams params({1000, 1000, true, 1000, kOrange, 1});
    EXPECT_TRUE(Apply<CScatteredTiles>(NoisePicture(PF_BGR24, {110000, 1}), params));
}

/// Lists the edge lines and searches them for every pixel.
CDIBPtr PlainWeave(const CDIBPtr& source, int strand, int period)
{
    // Edges are split by the parity of their band, because a strand passes under every second
    // strand it crosses. Twenty bands are enough here: with the smallest period, 5, they reach
    // 100, beyond the width of 70.
    std::vector<int> evenEdges = {strand}, oddEdges;
    for (int band = 1; band < 20; ++band) {
        for (const int edge : {band * period, band * period + strand})
            (band % 2 == 1 ? oddEdges : evenEdges).push_back(edge);
    }
    return PaintPicture<Bgr24>(source->GetSize(), [&](int x, int y) {
        const bool strandRow = y % period < strand, strandColumn = x % period < strand;
        const int k = y / period, c = x / period;
        if (!strandRow && !strandColumn)
            return kOrangePixel;

        const bool vertical = strandRow && strandColumn ? (k + c) % 2 == 0 : strandColumn;
        double distance = 1000;
        // Picks the edges of the crossing strands that lie over this one, so the shade falls where
        // it dives beneath them.
        for (const int edge : (vertical ? c % 2 == 0 : k % 2 == 1) ? oddEdges : evenEdges)
            distance = std::min<double>(distance, std::abs(edge - (vertical ? y : x)));
        const int reach = strand / 2;
        // The darkening is 204 * 0.3^(4 * distance / reach): 204 at the edge, 18 halfway and 1
        // just before the reach ends.
        const int shade =
            distance < reach ? static_cast<int>(std::pow(0.3, 4 - (1 - distance / reach) * 4) * 204) : 0;
        const auto [b, g, r] = PixelAt<Bgr24>(source, x, y);
        return MakePixel<Bgr24>(std::max(r - shade, 0), std::max(g - shade, 0), std::max(b - shade, 0));
    });
}

TEST(Weave, AgreesWithASearchOfTheEdgeLines)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {70, 50});
    const CDIBPtr allGap = FlatPicture<Bgr24>({70, 50}, kOrangePixel);
    // Strand widths are divided by 20 in whole numbers: 250 gives 12 and 19 gives 0. Gaps of 0 and
    // below still leave 2 pixels, so -40 gives a period of -2 + 2.
    const struct {
        int strandWidth, gap;
        CDIBPtr expected;
    } cases[] = {
        {250, 0, PlainWeave(source, 12, 14)},
        {150, 260, PlainWeave(source, 7, 15)},
        {70, -500, PlainWeave(source, 3, 5)},
        {19, 250, allGap},
        {-40, 0, allGap}, // The period would be 0.
    };
    for (const auto& [strandWidth, gap, expected] : cases)
        EXPECT_TRUE(SamePicture(Apply<CWeave>(source, CWeaveParams({strandWidth, gap, kOrange})), expected))
            << strandWidth;
}

} // namespace
