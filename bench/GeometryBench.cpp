#include "Common/PImage/filters/geometry/CDistortionCorrection.h"
#include "Common/PImage/filters/geometry/CFreeAngleRotate.h"
#include "Common/PImage/filters/geometry/CPerspectiveCorrection.h"
#include "bench/Comparison.h"

#include <opencv2/imgproc.hpp>

namespace {

void CompareRotation(benchmark::State& state, InterpolationMode interpolation, const char* peer, int flag)
{
    constexpr double kDegrees = 7;
    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    const CFreeAngleRotateParams params({.angleDegrees = kDegrees, .interpolation = interpolation});

    const Size box = RotatedBounds(kPhotoSize.width, kPhotoSize.height, kDegrees);
    cv::Mat turn = cv::getRotationMatrix2D(cv::Point2f(kPhotoSize.width, kPhotoSize.height) / 2, kDegrees, 1);
    turn.at<double>(0, 2) += (box.width - kPhotoSize.width) / 2.0;
    turn.at<double>(1, 2) += (box.height - kPhotoSize.height) / 2.0;
    Compare(
        state, [&] { return Apply<CFreeAngleRotate>(photo, params) != nullptr; }, {peer, 2.0},
        [&] {
            cv::Mat result;
            cv::warpAffine(AsMat(photo), result, turn, {box.width, box.height}, flag);
        });
}

ZLD_CASE(RotateBilinear, "geometry/rotate by 7, bilinear")
{
    CompareRotation(state, InterpolationMode::Bilinear, "cv::warpAffine, INTER_LINEAR", cv::INTER_LINEAR);
}

ZLD_CASE(RotateBicubic, "geometry/rotate by 7, bicubic")
{
    CompareRotation(state, InterpolationMode::Bicubic, "cv::warpAffine, INTER_CUBIC", cv::INTER_CUBIC);
}

/// Spreads the top of the picture, as for a building seen from below. Every output pixel has a source.
constexpr Quadrilateral kKeystone = {{{-400, -100}, {6400, -100}, {6000, 4000}, {0, 4000}}};

bool CorrectPerspective(const CDIBPtr& photo)
{
    const CPerspectiveCorrectionParams params({.corners = &kKeystone,
                                               .interpolation = InterpolationMode::Bicubic,
                                               .referenceRect = {0, 0, kPhotoSize.width, kPhotoSize.height}});
    return Apply<CPerspectiveCorrection>(photo, params) != nullptr;
}

ZLD_CASE(Perspective, "geometry/perspective, bicubic")
{
    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    const auto [width, height] = kPhotoSize;
    const std::vector<cv::Point2f> from = {
        cv::Point(0, height), cv::Point(width, height), cv::Point(width, 0), {}};
    std::vector<cv::Point2f> to;
    for (const Point corner : kKeystone)
        to.emplace_back(corner.x, height - corner.y);
    const cv::Mat projection = cv::getPerspectiveTransform(from, to);
    Compare(
        state, [&] { return CorrectPerspective(photo); }, {"cv::warpPerspective, INTER_CUBIC", 2.0},
        [&] {
            cv::Mat result;
            cv::warpPerspective(AsMat(photo), result, projection, {}, cv::INTER_CUBIC);
        });
}

ZLD_CASE(Lens, "geometry/lens correction, bicubic")
{
    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    const CDistortionCorrectionParams params(
        {.centerX = 500, .centerY = 500, .amount = 20, .interpolation = InterpolationMode::Bicubic});
    Compare(
        state, [&] { return Apply<CDistortionCorrection>(photo, params) != nullptr; },
        {"our perspective, bicubic", 1.5}, [&] { CorrectPerspective(photo); });
}

} // namespace
