/*
 * Removes noise from one plane, or from a colour bitmap as three planes. PyramidDenoisePlane
 * builds the pyramid and walks from the coarsest band to the finest: it cores the band, adds the
 * coarser level to it and smooths the sum, which then serves as the coarser level for the next
 * band. PyramidDenoiseColor splits the source, runs this on Y, Cb and Cr, and merges them.
 */
#include "Common/PImage/filters/denoise/PyramidDenoise.h"

#include "Common/PImage/core/CDIBFactory.h"
#include "Common/PImage/core/YCbCrPlanes.h"
#include "Common/PImage/filters/denoise/CLaplacianPyramid.h"
#include "Common/PImage/filters/denoise/Coring.h"
#include "Common/PImage/filters/denoise/MedianBlend.h"
#include "Common/PImage/filters/denoise/RangeFilter.h"

#include <algorithm>

namespace denoise {
namespace {

constexpr int kDetailLevels = std::tuple_size_v<NoiseLevels>;

/// Far more than is of any use. Without a limit, a stray number could keep a run busy for days.
constexpr int kMostRangePasses = 256;

// Both comparisons are false for NaN, which therefore counts as switched off.
bool UsesRangeFilter(const NoiseLevelSettings& level)
{
    return level.rangeScale > 0 && level.blendWeight > 0;
}

bool IsActive(const NoiseLevelSettings& level)
{
    return level.coringThreshold > 0 || UsesRangeFilter(level) || level.medianWeight > 0;
}

/// Filters a level that has just been put together again, and may overwrite it.
CDIBPtr SmoothLevel(CDIBPtr plane, int index, const NoiseLevelSettings& level,
                    const KRTCore::Progress& progress)
{
    // Without iterations a level gets no median here either. Coring does not depend on them and
    // has been done by now.
    if (level.iterations <= 0)
        return plane;

    // The finest level had its median before it was taken apart.
    if (index != 0 && level.medianWeight > 0)
        plane = HybridMedianBlend(plane, level.medianWeight, progress);
    if (!UsesRangeFilter(level))
        return plane;
    if (level.iterations > kMostRangePasses)
        return {};
    return RangeFilterDisc(std::move(plane),
                           {level.blendWeight, level.rangeScale, level.rangeRadius, level.iterations},
                           progress);
}

} // namespace

CDIBPtr PyramidDenoisePlane(const CDIBPtr& plane, const NoiseLevels& levels, bool inPlace,
                            const KRTCore::Progress& progress)
{
    if (std::ranges::none_of(levels, IsActive))
        return plane;

    // The steps that have no share of the progress still report, so that they can be cancelled.
    const auto standingAt = [&](double fraction) { return progress.Stage(fraction, fraction); };
    // With four levels the build takes 0.25 and a level 0.1875, so the loop reports at 0.25,
    // 0.4375, 0.625 and 0.8125.
    constexpr double kBuildShare = 1.0 / kDetailLevels;
    constexpr double kLevelShare = (1 - kBuildShare) / kDetailLevels;

    // Build overwrites its level 0. The median already yields a new bitmap, so a copy is needed
    // just when there is no median and the caller wants its plane kept.
    const CDIBPtr finest = levels[0].medianWeight > 0
                               ? HybridMedianBlend(plane, levels[0].medianWeight, standingAt(0))
                               : (inPlace ? plane : CloneDIB(plane));
    CLaplacianPyramid pyramid;
    if (!pyramid.Build(finest, kDetailLevels + 1, progress.Stage(0, kBuildShare)))
        return {};

    for (int index = kDetailLevels - 1; index >= 0; --index) {
        const NoiseLevelSettings& level = levels[index];
        const KRTCore::Progress here = standingAt(1 - (index + 1) * kLevelShare);
        if (!CoreDetailBand(pyramid.GetLevel(index), level.coringThreshold, level.blendWeight))
            return {};
        CDIBPtr smoothed = SmoothLevel(pyramid.CollapseTop(here), index, level, here);
        if (!smoothed)
            return {};
        // The filters may hand back another bitmap. Without this step the next CollapseTop would
        // add the level as it was before them.
        pyramid.ReplaceTop(std::move(smoothed));
    }
    return pyramid.GetLevel(0);
}

CDIBPtr PyramidDenoiseColor(const CDIBPtr& source, const NoiseLevels& luminance, const NoiseLevels& colour,
                            bool inPlace, const KRTCore::Progress& progress)
{
    const auto fifth = [&](int index) { return progress.Stage(index * 0.2, (index + 1) * 0.2); };
    const auto denoise = [&](CDIBPtr& plane, const NoiseLevels& levels, int stage) {
        // The planes belong to this call, so they may be overwritten whatever the caller asked for
        // the source.
        plane = PyramidDenoisePlane(plane, levels, true, fifth(stage));
        return plane != nullptr;
    };

    const int height = source->GetHeight();
    YCbCrPlanes planes = SplitIntoPlanes(source, fifth(0).PercentAfterEachRow(height));
    if (!planes.y || !denoise(planes.y, luminance, 1) || !denoise(planes.cb, colour, 2) ||
        !denoise(planes.cr, colour, 3))
        return {};

    // The source is not written before the merge, so a plane that fails leaves it as it was, even
    // in place.
    const CDIBPtr result = inPlace ? source : NewDIBLike(source);
    const FourthChannel fourth = inPlace ? FourthChannel::Keep : FourthChannel::Zero;
    return MergePlanes(planes, result, fourth, fifth(4).PercentAfterEachRow(height)) ? result : nullptr;
}

} // namespace denoise
