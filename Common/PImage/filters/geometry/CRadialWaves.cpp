/*
 * Moves each pixel's reading position along its own ray from the centre, by a sine of the ray's
 * angle that grows with the distance, and adds a change of brightness. The closure works this out
 * pixel by pixel, and RenderWave takes it from there. When Accept gives no settings, the result is
 * null.
 */
#include "Common/PImage/filters/geometry/CRadialWaves.h"

#include "Common/PImage/filters/geometry/Warp.h"
#include "Common/PImage/filters/geometry/Waves.h"

using namespace geometry;

namespace {

/// Offsets and positions are in single precision, distances and angles in double.
auto WaveRows(const RadialWavesSettings& settings, Size size)
{
    // A setting of 494 leaves 6 waves. The number is whole, so the sine meets itself where atan2
    // jumps from π to -π.
    const double waves = 500.0 - settings.waveCount;
    const Position centre = PerMilleOf<float>(size, settings.centerX, settings.centerY);
    const auto centreX = static_cast<float>(centre.x), centreY = static_cast<float>(centre.y);
    const auto diagonal = static_cast<float>(DiagonalOf(size));
    const float amplitude = static_cast<float>(settings.amplitude) * 0.0001F * diagonal;
    const double shading = settings.shading;

    return [=](Position pixel) {
        const float dx = static_cast<float>(pixel.x) - centreX, dy = static_cast<float>(pixel.y) - centreY;
        const double distance = std::sqrt(double{dx * dx} + double{dy * dy});
        const double angle = std::atan2(double{dy}, double{dx});
        const double growth = distance / diagonal;
        const double height = std::sin(waves * angle);
        const double reach = distance + amplitude * height * growth;
        // The shading is cut to a whole number twice: 100 at a height of 0.5 gives -50, and a
        // growth of 0.25 makes that -12, not -12.5.
        return WavePoint{{static_cast<float>(std::cos(angle) * reach) + centreX + 0.5F,
                          static_cast<float>(std::sin(angle) * reach) + centreY + 0.5F},
                         KRTCore::Truncate(KRTCore::Truncate(-shading * height) * growth)};
    };
}

} // namespace

CDIBPtr CRadialWaves::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = Accept<CRadialWavesParams>(*this, source, params);
    return settings ? RenderWave(source, *settings, WaveRows(*settings, source->GetSize())) : nullptr;
}
