/*
 * Turns the filter's settings into level settings for Y and for the colour planes, and hands them
 * to the pyramid denoiser. The strengths are applied first; AtImageScale then shifts the levels
 * for a reduced picture and scales them again. RunBasic picks the grey or the colour route by the
 * number of channels.
 */
#include "Common/PImage/filters/denoise/CPyramidNoiseRemoval.h"

#include "Common/PImage/filters/denoise/PyramidDenoise.h"
#include "Common/PImage/filters/denoise/RenderSamples.h"

namespace {

using namespace denoise;

// The image scales from which a picture counts as a quarter, half and the whole of its size.
constexpr double kQuarterSize = 0.125;
constexpr double kHalfSize = 0.375;
constexpr double kFullSize = 0.75;

void ScaleThresholds(NoiseLevelSettings& level, double factor)
{
    level.coringThreshold *= factor;
    level.rangeScale *= factor;
}

void ScaleMedianWeight(NoiseLevelSettings& level, double factor)
{
    level.medianWeight = std::min(level.medianWeight * factor, 1.0);
}

/// A reduced picture has lost its finest levels, so it takes the settings of coarser ones.
NoiseLevels AtImageScale(NoiseLevels levels, double scale)
{
    if (scale < kHalfSize) {
        // The right-hand side is complete before anything is assigned, so the old levels are read
        // here. A scale of 0.25 becomes 2, as does 0.5 in the branch below.
        levels = {levels[2], levels[3], NoiseLevelSettings{}, levels[3]};
        scale *= 8;
    } else if (scale < kFullSize) {
        levels = {levels[1], levels[2], levels[3], NoiseLevelSettings{}};
        scale *= 4;
    }
    for (NoiseLevelSettings& level : levels) {
        ScaleThresholds(level, scale);
        ScaleMedianWeight(level, scale);
    }
    return levels;
}

NoiseLevels LuminanceLevels(const PyramidNoiseRemovalSettings& settings)
{
    NoiseLevels levels = settings.luminanceLevels;
    for (NoiseLevelSettings& level : levels) {
        ScaleThresholds(level, settings.luminanceStrength);
        // The cap at 1 applies here and again in AtImageScale: 0.8 with a detail factor of 1.5 is
        // cut to 1, and an image scale of 0.8 then makes it 0.8, not 0.96.
        ScaleMedianWeight(level, settings.detailFactor);
        level.blendWeight *= settings.detailFactor;
    }
    return AtImageScale(levels, settings.imageScale);
}

NoiseLevels ColourLevels(const PyramidNoiseRemovalSettings& settings)
{
    NoiseLevels levels = settings.colorLevels;
    for (NoiseLevelSettings& level : levels) {
        ScaleThresholds(level, settings.colorStrength);
        // Zero stays zero, so a level without iterations is not switched on. Otherwise 3
        // iterations at strength 1.5 give 4.5, cut to 4, plus 1 = 5.
        if (level.iterations != 0) {
            const std::int64_t scaled = KRTCore::Truncate(level.iterations * settings.colorStrength);
            level.iterations = KRTCore::Saturate<int>(scaled + 1);
        }
    }
    return AtImageScale(levels, settings.imageScale);
}

} // namespace

CDIBPtr CPyramidNoiseRemoval::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CPyramidNoiseRemovalParams>(params);
    if (!source || !settings)
        return {};

    const PixelFormat format = SampleFormat(source->GetFormat());
    return VisitLayout<Grey8, Grey16, Bgr24, Rgba64>(format, [&]<class Layout>(Layout) -> CDIBPtr {
        // Written as a negation so that a NaN scale also returns the source.
        if (!(settings->imageScale >= kQuarterSize))
            return source;
        if (Layout::kChannels == 1)
            return PyramidDenoisePlane(source, LuminanceLevels(*settings), settings->inPlace,
                                       settings->progress);
        return PyramidDenoiseColor(source, LuminanceLevels(*settings), ColourLevels(*settings),
                                   settings->inPlace, settings->progress);
    });
}
