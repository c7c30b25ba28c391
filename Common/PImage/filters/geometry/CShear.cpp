/*
 * Slides rows or columns in proportion to their distance from a fixed line, by mapping each output
 * pixel to a source position for WarpBand. Only one of the two slopes is ever other than zero.
 * Without settings the result is null.
 */
#include "Common/PImage/filters/geometry/CShear.h"

#include "Common/PImage/filters/geometry/Warp.h"

using namespace geometry;

namespace {

constexpr double kSlopeStep = 0.003;

auto ShearRows24(const ShearSettings& settings, Size size)
{
    const double slope = settings.slope * kSlopeStep;
    const double centre = settings.center * 0.001 + 0.5;
    // Truncating puts the fixed line on a whole pixel. With a slope setting of 100, a row 50 above
    // it reads 15 pixels further right.
    const Position fixed = {std::trunc(centre * size.width), std::trunc(centre * size.height)};
    const double slopeOfRows = settings.vertical ? 0 : slope;
    const double slopeOfColumns = settings.vertical ? slope : 0;

    return PixelByPixel([=](Position pixel) {
        return Position{pixel.x + (pixel.y - fixed.y) * slopeOfRows,
                        pixel.y + (pixel.x - fixed.x) * slopeOfColumns};
    });
}

} // namespace

CDIBPtr CShear::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = Accept<CShearParams>(*this, source, params);
    if (!settings)
        return {};

    const Sampling sampling = {
        .interpolation = settings->interpolation,
        .fill = {settings->fillColor},
        .bilinearWeights = BilinearWeights::Exact,
    };
    // The destination decides only the size of the output; the fixed line is still measured on the
    // source.
    const Size size = (settings->destination ? settings->destination : source)->GetSize();
    return WarpBand(source, *settings, size, sampling, ShearRows24(*settings, source->GetSize()));
}
