/*
 * Checks the convolution filters against slow formulas that work out one sample at a time in 64
 * bits. MapChannels supplies the pixel loop and the final clamp to 0..255, and SlowConvolve builds
 * the general kernel sum on top of it, which also serves as the expected result for the crosshatch
 * filter. The Sobel test passes its own gradient formula to MapChannels instead. Further tests pin
 * down small hand-computed pictures, refused input, progress reports and cancelling.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/convolve/CConvolve.h"
#include "Common/PImage/filters/convolve/CCrosshatch.h"
#include "Common/PImage/filters/convolve/CEdgeDetect.h"
#include "Common/PImage/filters/convolve/CSobel.h"
#include "tests/support/Checks.h"

#include <cmath>
#include <numeric>

namespace {

using std::int64_t;
using Calls = std::vector<ProgressLog::Call>;

/// A picture like the source whose samples are `compute(sampleAt, x, y)`, held to their range.
template <class Compute>
CDIBPtr MapChannels(const CDIBPtr& source, const Compute& compute)
{
    const CDIBBits bits = source->LockBits().value();
    return PaintPicture<Bgr24>(source->GetSize(), [&](int x, int y) {
        const auto channel = [&](int c) {
            const auto sampleAt = [&](int u, int v) -> int64_t { return bits.Row(v)[3 * u + c]; };
            return static_cast<std::uint8_t>(std::clamp<int64_t>(compute(sampleAt, x, y), 0, 255));
        };
        return Bgr24::Pixel{channel(0), channel(1), channel(2)};
    });
}

CDIBPtr SlowConvolve(const CDIBPtr& source, const ConvolveSettings& settings)
{
    // The root is cut to a whole number, so 11 weights give a side of 3 and the last two are not
    // applied.
    const int side = static_cast<int>(std::sqrt(settings.kernel.size()));
    const int half = side / 2;
    // All weights count here, including those beyond side * side: for 1 to 11 the total is 66,
    // although the nine applied weights add up to 45.
    const int64_t total = std::accumulate(settings.kernel.begin(), settings.kernel.end(), int64_t{0});
    return MapChannels(source, [&](const auto& at, int x, int y) {
        const bool inner =
            x >= half && x < source->GetWidth() - half && y >= half && y < source->GetHeight() - half;
        if (!inner && settings.copyBorder)
            return at(x, y);
        // Where the kernel would reach outside, each tap reads the pixel itself, as if its
        // surroundings were flat. The result there is the level times the applied weights, then
        // divided and offset like any other.
        int64_t sum = 0;
        for (int i = 0; i < side * side; ++i)
            sum += settings.kernel[i] * (inner ? at(x - half + i % side, y - half + i / side) : at(x, y));
        // As unsigned, a negative divisor becomes a huge number and passes this test, so it is
        // used as given. A divisor of 0 or 1 falls through to the total of the weights, and a
        // total of 0 leaves the sum undivided.
        if (static_cast<unsigned>(settings.divisor) > 1)
            sum /= settings.divisor;
        else if (total != 0)
            sum /= total;
        return sum + settings.offset;
    });
}

CDIBPtr Greys(int width, std::initializer_list<std::uint8_t> levels)
{
    return PaintPicture<Bgr24>({width, static_cast<int>(levels.size()) / width}, [=](int x, int y) {
        const std::uint8_t level = levels.begin()[y * width + x];
        return Bgr24::Pixel{level, level, level};
    });
}

TEST(Convolve, AppliesTheKernelUnmirroredAndSeesTheBorderAsFlat)
{
    const CDIBPtr source = Greys(3, {1, 2, 3, 4, 50, 6, 7, 8, 9});
    const auto convolve = [&](const ConvolveSettings& settings) {
        return Apply<CConvolve>(source, CConvolveParams(settings));
    };
    // The single weight is third in the top row, so the centre takes its upper right neighbour, 3.
    // A mirrored kernel would fetch 7 from the lower left.
    EXPECT_TRUE(SamePicture(convolve({{0, 0, 1, 0, 0, 0, 0, 0, 0}}), Greys(3, {1, 2, 3, 4, 3, 6, 7, 8, 9})));
    // The nine levels add up to 90, and 90 / 9 = 10.
    EXPECT_TRUE(SamePicture(convolve({std::vector(9, 1)}), Greys(3, {1, 2, 3, 4, 10, 6, 7, 8, 9})));
    // The border shows the bare offset of 20, because the default kernel yields 0 on a flat area.
    EXPECT_TRUE(SamePicture(convolve({.offset = 20}), Greys(3, {20, 20, 20, 20, 200, 20, 20, 20, 20})));
}

TEST(Convolve, EqualsTheSumTakenTapByTap)
{
    const auto ramp = [](int count, int first) {
        std::vector<int> weights(count);
        std::iota(weights.begin(), weights.end(), first);
        return weights;
    };
    // The cases cover negative and zero divisors, surplus weights, even sides and sums near or
    // beyond the limits of 32 bits. The kernel that starts at 900000 has a total of 8100036, and
    // 255 times that is 2065509180, still below INT_MAX.
    const ConvolveSettings cases[] = {
        {.divisor = -1},
        {.divisor = -7, .offset = 128},
        {.kernel = ramp(9, -6), .divisor = 0},
        {.kernel = ramp(11, 1)},                      // All eleven divide, nine apply.
        {.kernel = ramp(3, 1)},                       // A side of 1.
        {.kernel = ramp(17, -3), .copyBorder = true}, // An even side.
        {.kernel = ramp(25, -9), .offset = -9, .copyBorder = true},
        {.kernel = ramp(49, 1)},                                                // No inner row.
        {.kernel = {0, 0, 0, 0, 128, 0, 0, 0, 0}, .divisor = 1, .offset = 128}, // Just past 16 bits.
        {.kernel = ramp(9, 900000)},                                            // Just inside 32 bits.
        {.kernel = ramp(9, INT_MAX - 9)},
        {.kernel = ramp(9, INT_MIN), .divisor = INT_MIN, .offset = -1000},
        {.offset = INT_MAX},
    };
    for (const ConvolveSettings& settings : cases) {
        const CDIBPtr source = NoisePicture(PF_BGR24, {29, 7});
        EXPECT_TRUE(
            SamePicture(Apply<CConvolve>(source, CConvolveParams(settings)), SlowConvolve(source, settings)))
            << "case " << &settings - cases;
    }
}

TEST(Convolve, DividesExactlyOnEitherSideOfEveryMultiple)
{
    // A row that holds every level, and is longer than the pieces in which rows are summed.
    const CDIBPtr source =
        PaintPicture<Bgr24>({400, 1}, [](int x, int) { return MakePixel<Bgr24>(x % 256, 255, 0); });
    // A single weight gives a side of 1, so there is no border and each sample becomes level *
    // weight / divisor. Divisors next to the weight put the products just below, on or just above
    // a multiple, where an approximate division would slip by one. The largest divisor, 255 *
    // 8421503 + 1 = 2147483266, still fits an int.
    for (const int weight : {127, 8421503}) {
        for (const int divisor :
             {weight - 1, weight, weight + 1, weight + 2, 255 * weight, 255 * weight + 1}) {
            // Negating both weight and divisor keeps the quotient but runs the division on
            // negative sums.
            for (const int sign : {1, -1}) {
                const ConvolveSettings settings = {.kernel = {sign * weight}, .divisor = sign * divisor};
                EXPECT_TRUE(SamePicture(Apply<CConvolve>(source, CConvolveParams(settings)),
                                        SlowConvolve(source, settings)))
                    << sign * weight << " / " << sign * divisor;
            }
        }
    }
}

TEST(Convolve, RefusesEvenKernelsAndPicturesSmallerThanTheKernel)
{
    // The number of weights has to be odd, not the side: the 17 weights with a side of 4 are
    // accepted in the test above.
    for (const int count : {0, 8})
        EXPECT_FALSE(
            Apply<CConvolve>(NoisePicture(PF_BGR24, {9, 9}), CConvolveParams({std::vector(count, 1)})));
    for (const Size size : {Size{2, 9}, {9, 2}})
        EXPECT_FALSE(Apply<CConvolve>(NoisePicture(PF_BGR24, size), CConvolveParams()));
}

TEST(Convolve, ReportsTheRowsAgainWhileItCopiesTheBorder)
{
    // Calls are counted from 0, so cancelling at call 4 leaves five entries: three rows of
    // summing, then rows 0 and 1 of the copying pass.
    ProgressLog log = {.cancelAtCall = 4};
    CConvolveParams params({.copyBorder = true});
    params.progress = log.Listen();
    EXPECT_FALSE(Apply<CConvolve>(NoisePicture(PF_BGR24, {3, 3}), params));
    EXPECT_EQ(log.calls, (Calls{{0, 3}, {1, 3}, {2, 3}, {0, 3}, {1, 3}}));
}

TEST(EdgeDetect, RingsABrightPixelAndCanBeCancelled)
{
    const auto picture = [](auto isLit) {
        return PaintPicture<Bgr24>({7, 6}, [=](int x, int y) {
            // The larger of the two offsets is the distance, so distance 1 is the square ring of
            // eight pixels around (2, 3). The lit pixel itself must turn black.
            return MakePixel<Bgr24>(isLit(std::max(std::abs(x - 2), std::abs(y - 3))) ? 10 : 0, 0, 0);
        });
    };
    const CDIBPtr dot = picture([](int distance) { return distance == 0; });
    CEdgeDetectParams params;
    EXPECT_TRUE(
        SamePicture(Apply<CEdgeDetect>(dot, params), picture([](int distance) { return distance == 1; })));

    ProgressLog log = {.cancelAtCall = 0};
    params.progress = log.Listen();
    EXPECT_FALSE(Apply<CEdgeDetect>(dot, params));
}

TEST(Crosshatch, AppliesItsKernelEvenInBandsOfOneRow)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {9, 21});
    const CDIBPtr expected = SlowConvolve(
        source, {{1, 0, -1, 0, 1, 0, 0, 1, 0, 0, -1, 1, 1, 1, -1, 0, 0, 1, 0, 0, 1, 0, -1, 0, 1}});
    // Each row needs two source rows above and below it, so with 21 threads for 21 rows a band has
    // to read well past its own edges.
    for (const int count : {1, 3, 10, 16, 21}) {
        const KRTCore::ThreadCountScope threads(count);
        EXPECT_TRUE(SamePicture(Apply<CCrosshatch>(source, CCrosshatchParams()), expected)) << count;
    }
}

TEST(Sobel, TakesTheStrongerGradientInsideABlackBorder)
{
    const KRTCore::ThreadCountScope threads(3);
    // The three narrow sizes have no inner pixel, so their results must be entirely black.
    for (const Size size : {Size{29, 23}, {1, 3}, {2, 3}, {3, 1}}) {
        const CDIBPtr source = NoisePicture(PF_BGR24, size);
        const CDIBPtr expected = MapChannels(source, [&](const auto& at, int x, int y) -> int64_t {
            if (x == 0 || y == 0 || x == size.width - 1 || y == size.height - 1)
                return 0;
            const auto column = [&](int u) { return at(u, y - 1) + 2 * at(u, y) + at(u, y + 1); };
            const auto row = [&](int v) { return at(x - 1, v) + 2 * at(x, v) + at(x + 1, v); };
            // The stronger of the two gradients counts, not their sum. It can reach 4 * 255 =
            // 1020, which MapChannels then cuts to 255.
            return std::max(std::abs(column(x + 1) - column(x - 1)), std::abs(row(y + 1) - row(y - 1)));
        });
        EXPECT_TRUE(SamePicture(Apply<CSobel>(source, CSobelParams()), expected)) << size.width;
    }
}

TEST(Sobel, ReportsEveryTenthRow)
{
    ProgressLog log = {.cancelAtCall = 2};
    CSobelParams params;
    // On one thread the reports come in row order, so the exact list can be compared. Cancelling
    // at call 2 stops the run at row 20, before row 30 is reported.
    params.multithreading = false;
    params.progress = log.Listen();
    EXPECT_FALSE(Apply<CSobel>(NoisePicture(PF_BGR24, {3, 35}), params));
    EXPECT_EQ(log.calls, (Calls{{0, 35}, {10, 35}, {20, 35}}));
}

} // namespace
