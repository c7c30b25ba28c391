#include "Common/PImage/filters/resample/CResample.h"
#include "bench/Comparison.h"

#include <opencv2/imgproc.hpp>

namespace {

using enum ResampleMethod;

constexpr Size kScreenSize = {1920, 1280};
constexpr Size kThumbnailSize = {256, 171};

struct Job {
    PixelFormat format = PF_BGR24;
    Size from = kPhotoSize;
    Size to = kScreenSize;
    ResampleMethod method = Hermite;
    double target = 0;
};

void CompareWithResize(benchmark::State& state, const Job& job)
{
    const CDIBPtr photo = PhotoPicture(job.format, job.from);
    const CResampleParams params({.width = job.to.width, .height = job.to.height, .method = job.method});
    const bool reduces = job.to.width < job.from.width;
    Compare(
        state, [&] { return Apply<CResample>(photo, params) != nullptr; },
        {reduces ? "cv::resize, area" : "cv::resize, cubic", job.target},
        [&] {
            cv::Mat result;
            cv::resize(AsMat(photo), result, {job.to.width, job.to.height}, 0, 0,
                       reduces ? cv::INTER_AREA : cv::INTER_CUBIC);
        });
}

ZLD_CASE(ReduceHermite, "resample/Hermite")
{
    CompareWithResize(state, {.target = 1.5});
}

ZLD_CASE(ReduceLanczos, "resample/Lanczos-3")
{
    CompareWithResize(state, {.method = Lanczos3, .target = 3.0});
}

ZLD_CASE(ReduceDeep, "resample/Hermite, 64-bit")
{
    CompareWithResize(state, {.format = PF_RGBA64});
}

ZLD_CASE(ReduceGrey, "resample/Hermite, 8-bit")
{
    CompareWithResize(state, {.format = PF_GREY8});
}

ZLD_CASE(Thumbnail, "resample/Hermite, thumbnail")
{
    CompareWithResize(state, {.to = kThumbnailSize});
}

ZLD_CASE(Enlarge, "resample/Hermite, enlarging")
{
    CompareWithResize(state, {.from = kScreenSize, .to = kPhotoSize});
}

ZLD_CASE(ReduceHighQuality, "resample/high quality")
{
    CompareWithResize(state, {.method = HighQuality});
}

ZLD_CASE(ReduceDeepHighQuality, "resample/high quality, 64-bit")
{
    CompareWithResize(state, {.format = PF_RGBA64, .method = HighQuality});
}

ZLD_CASE(EnlargeHighQuality, "resample/high quality, enlarging")
{
    CompareWithResize(state, {.from = kScreenSize, .to = kPhotoSize, .method = HighQuality});
}

} // namespace
