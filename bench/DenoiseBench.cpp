#include "Common/PImage/filters/denoise/CHybridNoiseRemoval.h"
#include "Common/PImage/filters/denoise/CPyramidNoiseRemoval.h"
#include "bench/Comparison.h"

#include <opencv2/imgproc.hpp>

namespace {

ZLD_CASE(Hybrid, "denoise/hybrid")
{
    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    const CHybridNoiseRemovalParams params({.radius = 18, .luminanceStrength = 0.5, .colorStrength = 0.5});
    Compare(
        state, [&] { return Apply<CHybridNoiseRemoval>(photo, params) != nullptr; }, {"cv::medianBlur", 6.0},
        [&] {
            cv::Mat result;
            cv::medianBlur(AsMat(photo), result, 3);
        });
}

ZLD_CASE(Pyramid, "denoise/pyramid")
{
    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    const CDIBPtr quarter = PhotoPicture(PF_BGR24, {kPhotoSize.width / 2, kPhotoSize.height / 2});
    const CPyramidNoiseRemovalParams params(
        {.luminanceLevels = kDefaultLuminanceLevels, .colorLevels = kDefaultColourLevels});
    const auto denoise = [&](const CDIBPtr& source) {
        return Apply<CPyramidNoiseRemoval>(source, params) != nullptr;
    };
    Compare(
        state, [&] { return denoise(photo); }, {"a quarter of the pixels", 4.6}, [&] { denoise(quarter); });
}

} // namespace
