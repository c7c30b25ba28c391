/*
 * Magnifies or pinches a disc by reading each pixel inside it from another distance to the centre.
 * RunBasic checks the parameters, BulgeRows24 turns them once into the constants of a row mapping,
 * and WarpBand resamples the source through it. The result has the source's size.
 */
#include "Common/PImage/filters/geometry/CBulge.h"

#include "Common/PImage/filters/geometry/Polar.h"
#include "Common/PImage/filters/geometry/Warp.h"

using namespace geometry;

namespace {

constexpr double kCurvaturePerStrength = 0.0003;
/// Not quite e.
constexpr double kGrowthBase = 2.7182818;

auto BulgeRows24(const BulgeSettings& settings, Size size)
{
    const Disc disc = {PerMilleOf<double>(size, settings.centerX, settings.centerY),
                       PerMilleOfDiagonal(size, settings.radius)};
    const int strength = settings.strength;
    const double curvature = std::abs(strength * kCurvaturePerStrength);
    // With this scale, the logarithm and its inverse both leave the rim where it is.
    const double scale = disc.radius / std::log(curvature * disc.radius + 1);
    const MovingAxes axes = {settings.moveHorizontally, settings.moveVertically};

    return PixelByPixel([=](Position pixel) {
        // Strength 0 must leave here, because curvature is then 0 as well: scale divides by the
        // logarithm of 1, and the formula for reach would divide by curvature.
        if (strength == 0 || !disc.Contains(pixel))
            return pixel;
        const double dx = pixel.x - disc.centre.x, dy = pixel.y - disc.centre.y;
        const double distance = Length(dx, dy);
        const double angle = std::atan2(dy, dx);
        // With radius 1000 and strength 100, curvature is 0.03 and scale about 291. A pixel 500
        // from the centre then reads from about 152, which magnifies; with strength -100 it reads
        // from about 807, which pinches.
        const double reach = strength < 0 ? scale * std::log(distance * curvature + 1)
                                          : (std::pow(kGrowthBase, distance / scale) - 1) / curvature;
        return axes.Move(pixel,
                         {std::cos(angle) * reach + disc.centre.x, std::sin(angle) * reach + disc.centre.y});
    });
}

} // namespace

CDIBPtr CBulge::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = Accept<CBulgeParams>(*this, source, params);
    if (!settings)
        return {};

    const Sampling sampling = {
        .interpolation = settings->interpolation,
        .fill = {settings->fillColor},
        .clampToOutputPosition = settings->clampToOutputPosition,
        .bilinearWeights = BilinearWeights::Exact,
    };
    return WarpBand(source, *settings, source->GetSize(), sampling,
                    BulgeRows24(*settings, source->GetSize()));
}
