/*
 * Compares the processor path of the Gaussian blur with slow reference filters that work on one
 * line of one channel at a time. The references follow the same arithmetic, including where it
 * truncates, so results must match to the last bit. Blur runs the real filter, SlowBlur the
 * reference, and ExpectSlowResult compares the two over formats, kernels, radii and edge modes.
 * Further tests cover overflow, refused input, progress and cancelling, format conversion and the
 * cache that keeps the last blurred picture.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/blur/CGaussianBlur.h"
#include "tests/support/Checks.h"

#include <cmath>

namespace {

using std::int64_t;
using Line = std::vector<int>;

int Extended(const Line& line, int position)
{
    // Positions beyond either end repeat the end sample. The line must hold at least one sample.
    return line[std::clamp<int>(position, 0, std::ssize(line) - 1)];
}

/// The tent's recurrence on one line, one operation after another.
Line SlowTent(const Line& line, const GaussianBlurSettings& settings, bool rounds, int max)
{
    // The half width c splits into a whole part h and a fraction m. A tap at distance d, up to h,
    // weighs h - d + m. Radius 1 gives c = sqrt(1.5625) = 1.25, so h is 1, m is 0.25 and the taps
    // are 0.25, 1.25 and 0.25.
    const float c = std::sqrt(settings.radius * settings.radius * 0.5625F + 1.0F);
    const int h = static_cast<int>(c);
    const float m = c - h;
    const int n = std::ssize(line);
    const auto x = [&](int position) { return Extended(line, position); };

    const auto output = [&](int j, float sum) {
        // The sum of all taps: h * h from the whole parts and m for each of the 2h + 1 positions.
        // For radius 1 that is 0.75 + 1 = 1.75.
        float weight = (2 * h + 1) * m + int64_t{h} * h;
        if (settings.renormaliseEdges) {
            const int64_t e = h - j;
            const int64_t z = j + h - n;
            // The weight of the e taps left of the line, with its fraction cut. At radius 1 the
            // first sample has one such tap of 0.25, which counts as 0, so the divisor stays 1.75.
            // The right side is treated alike with z + 1 taps.
            const int64_t left = e >= 1 ? static_cast<int64_t>(((e - 1) * e >> 1) + e * m) : 0;
            const int64_t right = z >= 0 ? static_cast<int64_t>((z * (z + 1) >> 1) + (z + 1) * m) : 0;
            // The recurrence has already counted the repeated end samples, so their share leaves
            // the sum and the weight together.
            sum -= left * x(0) + right * x(n - 1);
            weight -= left + right;
        }
        // Multiplying by the reciprocal and adding a half is not the same as dividing and cutting.
        // Both forms are kept because the result must match exactly.
        return std::clamp(static_cast<int>(rounds ? sum * (1 / weight) + 0.5F : sum / weight), 0, max);
    };

    Line result;
    // These start values cancel in the first step, leaving only m * x(0) in the sum. The steps at
    // negative j then fill the window with the repeated first sample before any output.
    float sum = x(0);
    float slope = -x(0);
    for (int j = -2 * h - 1; j < n; ++j) {
        float next = slope + x(j + h);
        sum += m * x(j + h) + slope;
        if (j >= 0) {
            sum -= m * x(j - h - 1);
            result.push_back(output(j, sum));
            next += x(j - h) - 2 * x(j);
        } else if (j >= -h) {
            next -= 2 * x(j);
        }
        slope = next;
    }
    return result;
}

/// The triangle's weighted mean, tap by tap.
Line SlowTriangle(const Line& line, const GaussianBlurSettings& settings)
{
    // The tap at distance b weighs 0. Radius 1 gives b = 2 and the taps 1, 2, 1.
    const int b = static_cast<int>(0.75F * settings.radius + 0.5F) + 1;
    const int n = std::ssize(line);
    Line result;
    for (int j = 0; j < n; ++j) {
        int64_t sum = 0;
        int64_t weight = 0;
        // With renormalising, taps outside the line are dropped from sum and weight alike;
        // otherwise they read the repeated end sample.
        const int first = settings.renormaliseEdges ? std::max(j - b, 0) : j - b;
        const int last = settings.renormaliseEdges ? std::min(j + b, n - 1) : j + b;
        for (int i = first; i <= last; ++i) {
            const int64_t tap = b - std::abs(i - j);
            sum += tap * Extended(line, i);
            weight += tap;
        }
        // Adding half the weight rounds to nearest: an impulse of 255 gives (510 + 2) / 4 = 128 in
        // the middle.
        result.push_back(static_cast<int>((sum + weight / 2) / weight));
    }
    return result;
}

CDIBPtr SlowBlur(const CDIBPtr& source, const GaussianBlurSettings& settings)
{
    return VisitLayout<Grey8, Grey16, Bgr24, Rgba64>(source->GetFormat(), [&]<class Layout>(Layout) {
        CDIBPtr result = CloneDIB(source);
        const CDIBBits bits = result->LockBits().value();
        // Only unchunked colour is rounded by the tent; grey and chunked pictures are truncated.
        const bool rounds = Layout::kChannels > 1 && !source->IsChunked();
        // Copies the line out before filtering, so writing back in place cannot disturb samples
        // still to be read.
        const auto filter = [&](typename Layout::Sample* first, int count, int step) {
            Line line;
            for (int i = 0; i < count; ++i)
                line.push_back(first[i * step]);
            line = settings.kernel == BlurKernel::Tent ? SlowTent(line, settings, rounds, Layout::kMax)
                                                       : SlowTriangle(line, settings);
            for (int i = 0; i < count; ++i)
                first[i * step] = line[i];
        };
        const PixelRows<Layout> rows(bits);
        // Columns come before rows. Each pass cuts to whole samples, so the other order could give
        // different values. Alpha is not among the colour channels and keeps its source value.
        for (int channel = 0; channel < Layout::kColourChannels; ++channel) {
            for (int x = 0; x < bits.width; ++x)
                filter(rows.Samples(0) + x * Layout::kChannels + channel, bits.height,
                       bits.stride / sizeof(typename Layout::Sample));
            for (int y = 0; y < bits.height; ++y)
                filter(rows.Samples(y) + channel, bits.width, Layout::kChannels);
        }
        return result;
    });
}

CDIBPtr Blur(const CDIBPtr& source, GaussianBlurSettings settings)
{
    // Forces the processor path, the one the references describe.
    settings.useGpu = false;
    return Apply<CGaussianBlur>(source, CGaussianBlurParams(settings));
}

void ExpectSlowResult(const CDIBPtr& source, const GaussianBlurSettings& settings)
{
    EXPECT_TRUE(SamePicture(Blur(source, settings), SlowBlur(source, settings)))
        << "format " << source->GetFormat() << ", " << source->GetWidth() << " x " << source->GetHeight()
        << ", radius " << settings.radius << ", kernel " << static_cast<int>(settings.kernel)
        << ", renormalised " << settings.renormaliseEdges;
}

constexpr PixelFormat kProcessorFormats[] = {PF_GREY8, PF_GREY16, PF_BGR24, PF_RGBA64};
constexpr BlurKernel kKernels[] = {BlurKernel::Tent, BlurKernel::Triangle};

TEST(GaussianBlur, SpreadsAnImpulseByItsKernel)
{
    const auto row = [](std::uint8_t side, std::uint8_t middle) {
        return PictureOf<Bgr24>(3, {{side, 0, 255}, {middle, 0, 255}, {side, 0, 255}});
    };
    // The middle sample is 1.25 / 1.75 of 255, or 182, and each side 0.25 / 1.75, or 36. Only blue
    // carries the impulse; the constant green and red must not change.
    EXPECT_TRUE(SamePicture(Blur(row(0, 255), {1, BlurKernel::Tent}), row(36, 182)));
    // Renormalising drops the tap outside, so the ends become 255 / 3 = 85. Without it the outside
    // tap of 0 still weighs 1 and the ends are 64.
    EXPECT_TRUE(SamePicture(Blur(row(0, 255), {1, BlurKernel::Triangle}), row(85, 128)));
    EXPECT_TRUE(SamePicture(Blur(row(0, 255), {1, BlurKernel::Triangle, false}), row(64, 128)));
}

TEST(GaussianBlur, CopiesAtRadiusZero)
{
    for (const PixelFormat format : kProcessorFormats) {
        const CDIBPtr source = NoisePicture(format, {19, 7});
        for (const BlurKernel kernel : kKernels)
            EXPECT_TRUE(SamePicture(Blur(source, {0, kernel}), source)) << format;
    }
}

TEST(GaussianBlur, EqualsOneLineAtATime)
{
    for (const PixelFormat format : kProcessorFormats) {
        for (const BlurKernel kernel : kKernels) {
            for (const bool renormalise : {true, false}) {
                // Both kernels have 7 taps at radius 4, which fit inside the picture. At 15.3 they
                // have 23, more than the 21 columns or 17 rows, so some taps fall outside at every
                // pixel. In the single pixel nearly the whole kernel does.
                ExpectSlowResult(NoisePicture(format, {37, 51}), {4, kernel, renormalise});
                ExpectSlowResult(NoisePicture(format, {21, 17}), {15.3F, kernel, renormalise});
                ExpectSlowResult(NoisePicture(format, {1, 1}), {30, kernel, renormalise});
                // The sums of 16-bit samples pass 32 bits.
                ExpectSlowResult(NoisePicture(format, {5, 3}), {777.7F, kernel, renormalise});
            }
        }
    }
}

TEST(GaussianBlur, SharesStripsAndBlocksAmongThreads)
{
    const KRTCore::ThreadCountScope threads(3);
    ExpectSlowResult(NoisePicture(PF_GREY16, {230, 150}), {9});
}

TEST(GaussianBlur, TruncatesChunkedColourAndRefusesChunkedGrey)
{
    for (const PixelFormat format : {PF_BGR24, PF_RGBA64})
        ExpectSlowResult(ChunkedCopy(NoisePicture(format, {20, 23}), 4), {3});
    // Chunked grey gives no picture at all, whereas chunked colour is only truncated.
    EXPECT_FALSE(Blur(ChunkedCopy(NoisePicture(PF_GREY8, {20, 23}), 4), {3}));
}

TEST(GaussianBlur, NoSumOverflowsUnderAHugeRadius)
{
    constexpr float kLargest = CGaussianBlur::kLargestRadius;
    // Both columns average 55535, as (65535 + 45535) / 2 and (65533 + 45537) / 2. Under so wide a
    // kernel the taps are nearly equal, so every pixel becomes that mean.
    const CDIBPtr deep = PictureOf<Grey16>(2, {65535, 65533, 45535, 45537});
    for (const BlurKernel kernel : kKernels)
        EXPECT_TRUE(SamePicture(Blur(deep, {kLargest, kernel}), FlatPicture<Grey16>({2, 2}, 55535)));

    // What lies beyond the ends of these lines passes 32 bits even in 8-bit samples.
    const CDIBPtr bright = PictureOf<Grey8>(2, {200, 230, 210, 190});
    ExpectSlowResult(bright, {5000, BlurKernel::Triangle});
    for (const float radius : {5000.0F, kLargest})
        ExpectSlowResult(bright, {radius, BlurKernel::Tent});
}

TEST(GaussianBlur, FailsForImpossibleRadiiAndWithoutAGraphicsCard)
{
    for (const float radius : {-1.0F, NAN, INFINITY, 1e6F})
        EXPECT_FALSE(Blur(NoisePicture(PF_BGR24, {4, 4}), {radius})) << radius;
    EXPECT_FALSE(Blur(NoisePicture(PF_BGRA32, {4, 4}), {}));
    EXPECT_FALSE(Apply<CGaussianBlur>(NoisePicture(PF_RGBA64, {4, 4}), CGaussianBlurParams()));
}

TEST(GaussianBlur, ReportsEveryColumnAndRowAndCanBeCancelledInEitherPass)
{
    const CDIBPtr source = NoisePicture(PF_GREY8, {5, 3});
    CGaussianBlurParams params;
    ProgressLog log;
    // The five columns and three rows make eight steps, mapped to the upper half of the range and
    // cut: the first is 50 + 50 / 8 = 56.25, reported as 56.
    params.progress = log.Listen(0.5, 1.0);
    EXPECT_TRUE(Apply<CGaussianBlur>(source, params));
    const std::vector<ProgressLog::Call> expected = {{56, 100}, {62, 100}, {68, 100}, {75, 100},
                                                     {81, 100}, {87, 100}, {93, 100}, {100, 100}};
    EXPECT_EQ(log.calls, expected);

    // Call 0 falls in the column pass and call 7 is the very last row. Even there cancelling gives
    // no picture, and no report follows it.
    for (const int call : {0, 7}) {
        log = {.cancelAtCall = call};
        EXPECT_FALSE(Apply<CGaussianBlur>(source, params));
        EXPECT_EQ(std::ssize(log.calls), call + 1);
    }
}

TEST(GaussianBlur, WorksOnColourPalettesAsColourAndOnFewerGreysAsEightBitGrey)
{
    const std::pair<PixelFormat, PixelFormat> cases[] = {
        {PF_RGB555, PF_BGR24},   {PF_INDEXED1, PF_BGR24}, {PF_INDEXED4, PF_BGR24},
        {PF_INDEXED8, PF_BGR24}, {PF_GREY1, PF_GREY8},    {PF_GREY4, PF_GREY8},
    };
    const CGaussianBlurParams params;
    for (const auto& [format, working] : cases) {
        const CDIBPtr converted =
            CGaussianBlur().ConvertToSupportedFormat(NoisePicture(format, {5, 3}), &params);
        ASSERT_TRUE(converted) << format;
        EXPECT_EQ(converted->GetFormat(), working) << format;
    }
}

TEST(BlurCache, IsKeyedByRadiusAndFlagAndForgetsOnFailure)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {9, 9});
    CBlurDIBCache cache;
    const auto get = [&](const CDIBPtr& picture, float radius, bool useGpu) {
        return cache.GetBlurredDIB(picture, radius, BlurKernel::Triangle, {}, useGpu);
    };

    const CDIBPtr first = get(source, 5.0F, true);
    EXPECT_TRUE(SamePicture(first, Blur(source, {5.0F, BlurKernel::Triangle})));
    // The radius differs slightly as a float yet still hits, and on a hit the null source is not
    // needed. A difference of 0.0001 is already another key.
    EXPECT_EQ(get(nullptr, 5.000001F, true), first);

    const CDIBPtr second = get(source, 5.0001F, true);
    EXPECT_NE(second, first);
    // Holding the earlier pictures keeps their addresses taken, so a different pointer proves a
    // new blur.
    EXPECT_NE(get(source, 5.0001F, false), second);

    EXPECT_FALSE(get(NoisePicture(PF_BGRA32, {9, 9}), 2.0F, false));
    // This key was cached before the failed call, so an empty result shows that the failure
    // cleared the entry.
    EXPECT_FALSE(get(nullptr, 5.0001F, false));
}

} // namespace
