#include "Common/PImage/filters/denoise/PyramidDenoise.h"

#include "Common/PImage/core/Render.h"
#include "Common/PImage/core/YCbCr.h"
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

/// Y, Cb and Cr.
using Planes = std::array<CDIBPtr, 3>;

/// Runs `convert(pixels, y, cb, cr, width)` on every row of a picture and its planes.
template <class Layout, class Plane, class Convert>
bool ConvertRows(const CDIBPtr& picture, const Planes& planes, const KRTCore::Progress& progress,
                 const Convert& convert)
{
    const auto lock = [](const CDIBPtr& bitmap) { return bitmap ? bitmap->LockBits() : std::nullopt; };
    const std::optional<CDIBBits> bits[] = {lock(picture), lock(planes[0]), lock(planes[1]), lock(planes[2])};
    if (!std::ranges::all_of(bits, &std::optional<CDIBBits>::has_value))
        return false;

    const PixelRows<Layout> pixels(*bits[0]);
    const PixelRows<Plane> luma(*bits[1]), cb(*bits[2]), cr(*bits[3]);
    return KRTCore::ForEachRow(
        pixels.AllRows(), [&](int y) { convert(pixels[y], luma[y], cb[y], cr[y], pixels.Width()); },
        progress.PercentAfterEachRow(pixels.Height()));
}

template <class Layout>
CDIBPtr DenoiseAsPlanes(const CDIBPtr& source, const NoiseLevels& luminance, const NoiseLevels& colour,
                        bool inPlace, const KRTCore::Progress& progress)
{
    using Plane = std::conditional_t<Layout::kMax == Grey8::kMax, Grey8, Grey16>;
    const auto fifth = [&](int index) { return progress.Stage(index * 0.2, (index + 1) * 0.2); };

    Planes planes;
    std::ranges::generate(planes, [&] { return NewDIB(source->GetSize(), Plane::kFormat); });
    if (!ConvertRows<const Layout, Plane>(source, planes, fifth(0), RGBRowToYCbCr<Layout>))
        return {};

    for (int i = 0; i < std::ssize(planes); ++i) {
        planes[i] = PyramidDenoisePlane(planes[i], i == 0 ? luminance : colour, true, fifth(1 + i));
        if (!planes[i])
            return {};
    }

    const CDIBPtr result = inPlace ? source : NewDIBLike(source);
    const auto merge = [inPlace](auto* pixels, auto* luma, auto* cb, auto* cr, int width) {
        YCbCrRowToRGB<Layout>(luma, cb, cr, pixels, width,
                              inPlace ? FourthChannel::Keep : FourthChannel::Zero);
    };
    return ConvertRows<Layout, const Plane>(result, planes, fifth(4), merge) ? result : nullptr;
}

} // namespace

CDIBPtr PyramidDenoisePlane(const CDIBPtr& plane, const NoiseLevels& levels, bool inPlace,
                            const KRTCore::Progress& progress)
{
    if (std::ranges::none_of(levels, IsActive))
        return plane;

    // The steps that have no share of the progress still report, so that they can be cancelled.
    const auto standingAt = [&](double fraction) { return progress.Stage(fraction, fraction); };
    constexpr double kBuildShare = 1.0 / kDetailLevels;
    constexpr double kLevelShare = (1 - kBuildShare) / kDetailLevels;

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
        pyramid.ReplaceTop(std::move(smoothed));
    }
    return pyramid.GetLevel(0);
}

CDIBPtr PyramidDenoiseColor(const CDIBPtr& source, const NoiseLevels& luminance, const NoiseLevels& colour,
                            bool inPlace, const KRTCore::Progress& progress)
{
    return VisitLayout<Bgr24, Rgba64>(source->GetFormat(), [&]<class Layout>(Layout) {
        return DenoiseAsPlanes<Layout>(source, luminance, colour, inPlace, progress);
    });
}

} // namespace denoise
