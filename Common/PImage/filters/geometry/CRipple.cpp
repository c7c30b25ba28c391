/*
 * Displaces each pixel's reading position along its ray from the centre, by a sine of its
 * distance, and darkens or brightens it by the same sine. The settings are clamped here, so values
 * out of range still give a picture. RunBasic hands the mapping to RenderWave, or returns null
 * without settings.
 */
#include "Common/PImage/filters/geometry/CRipple.h"

#include "Common/PImage/filters/geometry/Warp.h"
#include "Common/PImage/filters/geometry/Waves.h"

using namespace geometry;

namespace {

auto RippleRows(const RippleSettings& settings, Size size)
{
    const Position centre = PerMilleOf<double>(size, std::clamp(settings.centerX, 0, 1000),
                                               std::clamp(settings.centerY, 0, 1000));
    const double amplitude = std::clamp(settings.amplitude, 1, 100) * DiagonalOf(size) * 0.002;
    // At a diagonal of 1000, a wavelength of 50 gives 20 pixels a radian, so rings lie about 126
    // pixels apart. The lower limit of 1 also keeps this divisor above zero.
    const double pixelsPerRadian = std::clamp(settings.wavelength, 1, 100) * DiagonalOf(size) * 0.0004;
    const double shading = std::clamp(settings.shading, 0, 100);

    return [=](Position pixel) {
        const double dx = pixel.x - centre.x, dy = pixel.y - centre.y;
        const double distance = Length(dx, dy);
        const double angle = std::atan2(dy, dx);
        const double height = std::sin(distance / pixelsPerRadian);
        const double reach = distance + height * amplitude;
        return WavePoint{{std::cos(angle) * reach + centre.x + 0.5, std::sin(angle) * reach + centre.y + 0.5},
                         KRTCore::Truncate(-shading * height)};
    };
}

} // namespace

CDIBPtr CRipple::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = Accept<CRippleParams>(*this, source, params);
    return settings ? RenderWave(source, *settings, RippleRows(*settings, source->GetSize())) : nullptr;
}
