#include "Common/PImage/filters/blur/CGaussianBlur.h"
#include "Common/PImage/filters/blur/CMedian.h"
#include "bench/Comparison.h"

#include <opencv2/imgproc.hpp>

namespace {

bool Blur(const CDIBPtr& picture, float radius)
{
    return Apply<CGaussianBlur>(picture, CGaussianBlurParams({.radius = radius})) != nullptr;
}

void CompareWithGaussian(benchmark::State& state, PixelFormat format, float radius, double target)
{
    const CDIBPtr photo = PhotoPicture(format, kPhotoSize);
    Compare(
        state, [&] { return Blur(photo, radius); }, {"cv::GaussianBlur, sigma radius / 3", target},
        [&] {
            cv::Mat result;
            cv::GaussianBlur(AsMat(photo), result, {}, radius / 3);
        });
}

ZLD_CASE(BlurColour, "blur/radius 30")
{
    CompareWithGaussian(state, PF_BGR24, 30, 1.0);
}

ZLD_CASE(BlurGrey8, "blur/radius 4, 8-bit grey")
{
    CompareWithGaussian(state, PF_GREY8, 4, 0);
}

ZLD_CASE(BlurGrey16, "blur/radius 4, 16-bit grey")
{
    CompareWithGaussian(state, PF_GREY16, 4, 0);
}

ZLD_CASE(BlurWide, "blur/radius 300")
{
    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    Compare(state, [&] { return Blur(photo, 300); }, {"our radius 3", 1.3}, [&] { Blur(photo, 3); });
}

ZLD_CASE(Median, "blur/square median")
{
    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    Compare(
        state, [&] { return Apply<CMedian>(photo, CMedianParams()) != nullptr; },
        {"cv::medianBlur, size 3", 1.5},
        [&] {
            cv::Mat result;
            cv::medianBlur(AsMat(photo), result, 3);
        });
}

} // namespace
