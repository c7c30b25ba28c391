/*
 * Rotates reading positions about the centre of a disc, by an angle that falls from the full twist
 * at the centre to almost nothing at the rim. The settings are clamped and turned into a disc and
 * an angle once, and the closure then serves one pixel at a time for WarpBand. Without settings
 * the result is null.
 */
#include "Common/PImage/filters/geometry/CSwirl.h"

#include "Common/PImage/filters/geometry/Polar.h"
#include "Common/PImage/filters/geometry/Warp.h"

using namespace geometry;

namespace {

// Neither is quite the fraction of π that it looks like.
constexpr double kRadiansPerTwist = 0.015707963705062868;
constexpr double kQuarterTurn = 1.570796325;

auto SwirlRows24(const SwirlSettings& settings, Size size)
{
    const auto perMille = [](int value) { return std::clamp(value, 0, 1000); };
    const Position centre = PerMilleOf<float>(size, perMille(settings.centerX), perMille(settings.centerY));
    const Disc disc = {{std::trunc(centre.x), std::trunc(centre.y)},
                       PerMilleOfDiagonal(size, perMille(settings.radius))};
    const double turnAtCentre = std::clamp(settings.twist, -200, 200) * kRadiansPerTwist;
    const double exponent = std::clamp(settings.exponent, 1, 100);
    const MovingAxes axes = {settings.moveHorizontally, settings.moveVertically};

    return PixelByPixel([=](Position pixel) {
        // A pixel that does not turn keeps its exact position, without the 0.5 that is added to
        // the others below.
        if (turnAtCentre == 0 || !disc.Contains(pixel))
            return pixel;
        const double dx = pixel.x - disc.centre.x, dy = pixel.y - disc.centre.y;
        const double distance = Length(dx, dy);
        // Halfway to the rim with an exponent of 2, the falloff is 0.5, so a twist of 200 turns
        // the pixel by a quarter instead of a half turn. The constant lies just below π/2, which
        // keeps the cosine above zero at the rim itself.
        const double falloff = std::pow(std::cos(distance / disc.radius * kQuarterTurn), exponent);
        const double angle = std::atan2(dy, dx) + falloff * turnAtCentre;
        return axes.Move(pixel, {std::cos(angle) * distance + disc.centre.x + 0.5,
                                 std::sin(angle) * distance + disc.centre.y + 0.5});
    });
}

} // namespace

CDIBPtr CSwirl::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = Accept<CSwirlParams>(*this, source, params);
    if (!settings)
        return {};

    const Sampling sampling = {.fill = {settings->fillColor},
                               .clampToOutputPosition = settings->clampToOutputPosition};
    return WarpBand(source, *settings, source->GetSize(), sampling,
                    SwirlRows24(*settings, source->GetSize()));
}
