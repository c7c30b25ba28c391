/*
 * Checks the resampling filter against ReferenceResample, and against small pictures whose pixels
 * can be worked out by hand. The helpers build the parameters, the source pictures and the
 * comparison, and the tests run them over formats, kernels, sizes and thread counts. Further tests
 * cover what surrounds the pixels: the fallback to Lanczos, progress and cancelling, filling a
 * given destination in bands, and the jobs that must be refused.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/resample/CResample.h"
#include "tests/Common/PImage/filters/resample/KernelReference.h"
#include "tests/support/Checks.h"

#include <cstring>

namespace {

using enum ResampleMethod;
using Calls = std::vector<ProgressLog::Call>;

constexpr ResampleMethod kKernels[] = {Box, Triangle, Hermite, Bell, BSpline, Lanczos3, Mitchell};

CResampleParams To(Size size, ResampleMethod method)
{
    return CResampleParams({.width = size.width, .height = size.height, .method = method});
}

CDIBPtr Resized(const CDIBPtr& source, Size size, ResampleMethod method)
{
    return Apply<CResample>(source, To(size, method));
}

/// Noise with a flat lower left quarter, in which one pixel differs in its last byte alone.
CDIBPtr PatchyPicture(PixelFormat format, Size size)
{
    // The flat part leads into a pass-through for equal pixels, and the odd byte must keep the
    // windows around it out of that. Being the last byte of its pixel, it is missed by a
    // comparison that stops short, for instance before the alpha of PF_BGRA32.
    CDIBPtr picture = NoisePicture(format, size);
    const CDIBBits bits = picture->LockBits().value();
    const int pixelBytes = bits.bitsPerPixel / 8;
    for (int y = 0; y < size.height / 2; ++y)
        std::memset(bits.Row(y), 201, size.width / 2 * pixelBytes);
    ++bits.Row(size.height / 4)[(size.width / 4 + 1) * pixelBytes - 1];
    return picture;
}

// The parameters come by value, so switching autoConvert off here leaves the caller's copy as it
// was.
void ExpectAsReference(const CDIBPtr& source, CResampleParams params)
{
    params.autoConvert = false;
    EXPECT_TRUE(SamePicture(Apply<CResample>(source, params), ReferenceResample(source, params)))
        << "format " << source->GetFormat() << ", method " << static_cast<int>(params.method) << ", "
        << source->GetWidth() << " x " << source->GetHeight() << " to " << params.width << " x "
        << params.height;
}

TEST(Resample, EveryFormatAndKernelMatchesTheReference)
{
    // The jobs shrink, enlarge, do one of each, and keep the size. The targets of 2 x 9 and 1 x 1
    // are too small for the wider kernels, which the reference then replaces by the box: Lanczos3
    // in the first, and every kernel with a support above 1 in the second.
    const std::pair<Size, Size> jobs[] = {
        {{53, 37}, {17, 12}}, {{11, 9}, {33, 20}}, {{35, 6}, {16, 19}}, {{16, 17}, {16, 17}},
        {{1, 1}, {5, 4}},     {{2, 1}, {7, 3}},    {{20, 20}, {2, 9}},  {{40, 33}, {1, 1}},
    };
    for (const PixelFormat format : {PF_GREY8, PF_GREY16, PF_BGR24, PF_BGRA32, PF_RGBA64}) {
        for (const auto& [from, to] : jobs) {
            const CDIBPtr source = PatchyPicture(format, from);
            for (const ResampleMethod method : kKernels) {
                CResampleParams params = To(to, method);
                ExpectAsReference(source, params);
                params.useVectorUnit = false;
                // The reference heeds useVectorUnit for this format alone, where it selects float
                // sums in place of integer ones.
                if (format == PF_RGBA64)
                    ExpectAsReference(source, params);
            }
        }
    }
}

TEST(Resample, ThreadsPanelsAndChunksChangeNoPixel)
{
    // The first slides its windows far. The second needs all its rows at once, and so is made in panels.
    const std::pair<Size, Size> jobs[] = {{{230, 210}, {75, 100}}, {{190, 180}, {185, 3}}};
    for (const auto& [from, to] : jobs) {
        const CDIBPtr source = PatchyPicture(PF_BGR24, from);
        // One reference serves all thread counts. For 180 rows made into 3, the Hermite kernel
        // reaches 60 rows to each side of rows 0, 60 and 120, which together takes in the whole
        // source.
        const CDIBPtr expected = ReferenceResample(source, To(to, Hermite));
        for (const int threads : {1, 3, 16}) {
            const KRTCore::ThreadCountScope scope(threads);
            EXPECT_TRUE(SamePicture(Resized(ChunkedCopy(source, 7), to, Hermite), expected)) << threads;
        }
    }
}

// In the enlargement, column 1 stands in for column -1 and weighs 0.375 at position -0.375, so
// that 80 gives 30. In the reduction, the means are (16 + 8 + 0 + 8) / 4 = 8 and (16 + 24 + 32 +
// 40) / 4 = 28.
TEST(Resample, OnlyAnEnlargementIsCentred)
{
    // At -0.375, -0.125, 0.125 and on, with the source mirrored at both ends.
    EXPECT_TRUE(SamePicture(Resized(PictureOf<Grey8>(2, {0, 80}), {8, 1}, Triangle),
                            PictureOf<Grey8>(8, {30, 10, 10, 30, 50, 70, 80, 80})));
    // The box about 0 takes in columns 2, 1, 0 and 1, and the one about 4 columns 2 to 5.
    EXPECT_TRUE(SamePicture(Resized(PictureOf<Grey8>(8, {0, 8, 16, 24, 32, 40, 48, 56}), {2, 1}, Box),
                            PictureOf<Grey8>(2, {8, 28})));
}

TEST(Resample, FlatPicturesKeepTheirColourAndInterpolatingKernelsTheirPicture)
{
    // A channel of 255 shows at once if the weights add up to slightly too little, as it would
    // drop to 254.
    const Bgr24::Pixel colour = {255, 1, 130};
    const CDIBPtr noise = NoisePicture(PF_BGR24, {19, 8});
    for (const ResampleMethod method : kKernels) {
        for (const Size size : {Size{7, 5}, Size{41, 33}}) {
            EXPECT_TRUE(SamePicture(Resized(FlatPicture<Bgr24>({23, 17}, colour), size, method),
                                    FlatPicture<Bgr24>(size, colour)));
        }
        // At an unchanged size, the samples fall on whole distances from the kernel's centre.
        // These three weigh the centre with 0.75, 2/3 and 8/9 and so mix in the neighbours, while
        // the others give 1 there and 0 at the other whole distances.
        const bool blurs = method == Bell || method == BSpline || method == Mitchell;
        EXPECT_EQ(Digest(Resized(noise, noise->GetSize(), method)) != Digest(noise), blurs);
    }
}

TEST(Resample, MethodsThatCannotTakeTheJobHandItToLanczos)
{
    const Size size = {7, 30};
    // It has to exist before the first run. The text expected at the end is a single line for the
    // 32-bit picture, so the same fallback for the 24-bit one must leave no trace.
    const TraceLog trace;
    for (const PixelFormat format : {PF_BGR24, PF_BGRA32}) {
        const CDIBPtr source = NoisePicture(format, {12, 10});
        const CDIBPtr expected = ReferenceResample(source, To(size, Lanczos3));
        EXPECT_TRUE(SamePicture(ResizeDIB(source, size), expected));
        for (const ResampleMethod method : {NearestGrey, GraphicsCard, ResampleMethod{-1}})
            EXPECT_TRUE(SamePicture(Resized(source, size, method), expected));
    }
    EXPECT_EQ(trace.Text(),
              u"IP_HighQualityCubicOnGPU resampling failed to resize a 12 x 10, 32 bit image to 7 x 30\n");
}

// Six columns from three lie at 0, 0.5, 1, 1.5, 2 and 2.5, which round to columns 0, 0, 1, 2, 2
// and 2. Rounding halves up would give 1 for the second and run past the end for the last.
TEST(Resample, NearestGreyRoundsHalvesToEven)
{
    EXPECT_TRUE(SamePicture(Resized(PictureOf<Grey8>(3, {1, 2, 3, 4, 5, 6}), {6, 1}, NearestGrey),
                            PictureOf<Grey8>(6, {1, 1, 2, 3, 3, 3})));

    ProgressLog log;
    CResampleParams params = To({4, 25}, NearestGrey);
    params.progress = log.Listen(0.2, 0.6);
    EXPECT_TRUE(Apply<CResample>(NoisePicture(PF_GREY8, {5, 5}), params));
    // This method reports every tenth row as a count out of 25, and the range of 0.2 to 0.6 does
    // not show in the figures.
    EXPECT_EQ(log.calls, (Calls{{1, 25}, {11, 25}, {21, 25}}));
}

TEST(Resample, ProgressRisesInWholePercentsOfTheCallersRange)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {150, 300});
    CResampleParams params = To({140, 250}, Hermite);
    ProgressLog log;
    params.progress = log.Listen(0.2, 0.6);
    EXPECT_TRUE(Apply<CResample>(source, params));
    Calls expected;
    // Both ends are included, so each of the 41 percentages must arrive exactly once and in order.
    for (int percent = 20; percent <= 60; ++percent)
        expected.emplace_back(percent, 100);
    EXPECT_EQ(log.calls, expected);

    for (const ResampleMethod method : {Hermite, NearestGrey}) {
        // Refusing the first call must end the run without a result and without a second call.
        ProgressLog cancelling = {.cancelAtCall = 0};
        params.method = method;
        params.progress = cancelling.Listen();
        EXPECT_FALSE(Apply<CResample>(NoisePicture(PF_GREY8, {9, 9}), params));
        EXPECT_EQ(cancelling.calls.size(), 1U);
    }
}

TEST(Resample, ADestinationGivesTheSizeAndIsFilledBandByBand)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {30, 50});
    CResampleParams params = To({99, 99}, Lanczos3);
    // The destination's 12 x 20 must win over the 99 x 99 asked for. It starts as noise, so a row
    // that no band fills would show in the comparison below.
    params.destination = NoisePicture(PF_BGR24, {12, 20}, 2);
    // The bands come out of order and differ in height, but cover rows 0 to 19 once each. The last
    // leaves firstRow at 0 for the refusals that follow.
    for (const auto& [first, end] : {std::pair{17, 20}, {3, 17}, {0, 3}}) {
        params.firstRow = first;
        params.endRow = end;
        EXPECT_EQ(Apply<CResample>(source, params), params.destination);
    }
    EXPECT_TRUE(SamePicture(params.destination, ResizeDIB(source, {12, 20})));

    params.endRow = 21;
    EXPECT_FALSE(Apply<CResample>(source, params));
    // Back within the 20 rows, so that the differing pixel format is the one reason left to
    // refuse.
    params.endRow = 20;
    EXPECT_FALSE(Apply<CResample>(NoisePicture(PF_BGRA32, {30, 50}), params));
}

TEST(Resample, RefusesASourceTooSlenderForItsWorkingMemory)
{
    // 524288 pixels are still accepted as a length, and one more is refused in either direction.
    constexpr int kLongest = 1 << 19;
    EXPECT_TRUE(ResizeDIB(FlatPicture<Grey8>({kLongest, 1}, 9), {64, 1}));
    EXPECT_FALSE(ResizeDIB(FlatPicture<Grey8>({kLongest + 1, 1}, 9), {64, 1}));
    EXPECT_FALSE(ResizeDIB(FlatPicture<Grey8>({1, kLongest + 1}, 9), {1, 64}));
}

TEST(Resample, RefusesWhatItCannotMake)
{
    for (const ResampleMethod method : {Hermite, HighQuality, NearestGrey, GraphicsCard}) {
        for (const Size size : {Size{0, 9}, Size{9, 0}, Size{-9, 9}, Size{9, -9}})
            EXPECT_FALSE(Resized(NoisePicture(PF_GREY8, {9, 9}), size, method));
    }
    // At 4 bytes a pixel this makes 3.2 billion bytes, more than a signed 32-bit size can hold.
    EXPECT_FALSE(Resized(NoisePicture(PF_BGRA32, {9, 9}), {40000, 20000}, Hermite));

    // Weighing palette indices or packed colours would give nonsense, so they have to be converted first.
    const CResampleParams params = To({5, 5}, Hermite);
    for (const PixelFormat format : {PF_GREY1, PF_INDEXED4, PF_INDEXED8, PF_RGB555}) {
        const CDIBPtr source = NoisePicture(format, {9, 9});
        // RunBasic must refuse the very picture and parameters that Run accepts.
        EXPECT_FALSE(CResample().RunBasic(source, &params));
        EXPECT_TRUE(CResample().Run(source, &params));
    }
}

} // namespace
