#include "Common/PImage/filters/convolve/CConvolve.h"
#include "Common/PImage/filters/convolve/CEdgeDetect.h"
#include "Common/PImage/filters/convolve/CSobel.h"
#include "bench/Comparison.h"

#include <opencv2/imgproc.hpp>

namespace {

ZLD_CASE(Convolve, "convolve/5 x 5")
{
    // No weight is zero, and the sums need 32 bits and a division.
    const CConvolveParams params(
        {.kernel = {1, 4, 7, 4, 1, 4, 16, 26, 16, 4, 7, 26, 41, 26, 7, 4, 16, 26, 16, 4, 1, 4, 7, 4, 1}});
    cv::Mat kernel;
    cv::Mat(params.kernel).reshape(1, 5).convertTo(kernel, CV_32F, 1 / cv::sum(params.kernel)[0]);

    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    Compare(
        state, [&] { return Apply<CConvolve>(photo, params) != nullptr; }, {"cv::filter2D", 0.5},
        [&] {
            cv::Mat result;
            cv::filter2D(AsMat(photo), result, -1, kernel);
        });
}

ZLD_CASE(EdgeDetect, "convolve/edge detection")
{
    CompareWithClone<CEdgeDetect>(state, CEdgeDetectParams(), 0);
}

ZLD_CASE(Sobel, "convolve/Sobel")
{
    CompareWithClone<CSobel>(state, CSobelParams(), 0);
}

} // namespace
