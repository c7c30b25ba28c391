/*
 * Times four stylising filters. The three simple ones are measured through CompareWithClone with
 * the same target, while oil paint is measured against itself at a smaller radius.
 */
#include "Common/PImage/filters/stylise/COilPaint.h"
#include "Common/PImage/filters/stylise/CPosterize.h"
#include "Common/PImage/filters/stylise/CSolarize.h"
#include "Common/PImage/filters/stylise/CThreshold.h"
#include "bench/Comparison.h"

namespace {

ZLD_CASE(Solarize, "stylise/solarize")
{
    CompareWithClone<CSolarize>(state, CSolarizeParams({.threshold = 128}), 2.0);
}

ZLD_CASE(Threshold, "stylise/threshold")
{
    CompareWithClone<CThreshold>(state, CThresholdParams({.threshold = 128}), 2.0);
}

ZLD_CASE(Posterize, "stylise/posterize")
{
    CompareWithClone<CPosterize>(state, CPosterizeParams({.levels = 6}), 2.0);
}

ZLD_CASE(OilPaint, "stylise/oil paint, radius 16")
{
    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    const auto paint = [&](int radius) {
        return Apply<COilPaint>(photo, COilPaintParams({.radius = radius, .intensityLevels = 32})) != nullptr;
    };
    // The radius grows fourfold, so work that followed its square would grow 16 times; the target
    // of 5.0 is near linear growth.
    Compare(state, [&] { return paint(16); }, {"our radius 4", 5.0}, [&] { paint(4); });
}

} // namespace
