/*
 * Times the unsharp mask filter against a Gaussian blur and weighted add done by OpenCV on the
 * same picture. Each case chooses a pixel format and settings and passes them to one helper, which
 * builds the picture once and hands both sides to Compare. Only the default 24-bit case gives a
 * non-zero target.
 */
#include "Common/PImage/filters/sharpen/CUnsharpMask.h"
#include "bench/Comparison.h"
#include "develop/settings/CDevelopParams.h"

#include <opencv2/imgproc.hpp>

namespace {

void CompareWithBlurAndAdd(benchmark::State& state, PixelFormat format, const UnsharpMaskSettings& settings,
                           double target = 0)
{
    const CDIBPtr photo = PhotoPicture(format, kPhotoSize);
    Compare(
        state, [&] { return Apply<CUnsharpMask>(photo, CUnsharpMaskParams(settings)) != nullptr; },
        {"cv::GaussianBlur and cv::addWeighted", target},
        [&] {
            cv::Mat blurred;
            cv::Mat result;
            // With an empty kernel size, OpenCV derives the kernel from the sigma of 1.33.
            cv::GaussianBlur(AsMat(photo), blurred, {}, 1.33);
            // The result is photo + 2 * (photo - blurred): a pixel of 100 whose blur is 90 becomes
            // 300 - 180 = 120.
            cv::addWeighted(AsMat(photo), 3, blurred, -2, 0, result);
        });
}

ZLD_CASE(UnsharpDefaults, "sharpen/unsharp mask")
{
    CompareWithBlurAndAdd(state, PF_BGR24, {}, 2.0);
}

ZLD_CASE(UnsharpEdgeMask, "sharpen/with an edge mask")
{
    CompareWithBlurAndAdd(state, PF_BGR24, {.edgeMaskStrength = 20});
}

ZLD_CASE(UnsharpSelectiveMask, "sharpen/with a selective mask")
{
    SelectiveAdjustment element;
    element.enabled = element.active = true;
    element.mask = PhotoPicture(PF_GREY8, kPhotoSize);
    element.localAmount = 50;
    CDevelopParams develop;
    develop.Group(4).enabled = true;
    develop.Group(4).elements = {element};
    // The settings hold only a pointer to the develop record, so it must outlive this call.
    CompareWithBlurAndAdd(state, PF_BGR24, {.develop = &develop});
}

ZLD_CASE(UnsharpDeep, "sharpen/64 bits")
{
    CompareWithBlurAndAdd(state, PF_RGBA64, {});
}

ZLD_CASE(UnsharpFastPath, "sharpen/64 bits, fast path")
{
    CompareWithBlurAndAdd(state, PF_RGBA64, {.allowFastPath = true});
}

} // namespace
