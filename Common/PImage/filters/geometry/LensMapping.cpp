/*
 * Computes where in the source each output pixel is to be read under a barrel, pincushion or
 * fisheye lens, with a zoom and separate scales for red and blue. The constructor reduces the
 * settings to constants that the const methods share. For each row, ReadMapRow has to come before
 * Map. Map takes its starting positions from the coordinate map or from the output pixels, turns
 * them into zoomed offsets from the centre, and lets the lens model pick a factor for each offset.
 * Place then turns the offsets back into source positions.
 */
#include "Common/PImage/filters/geometry/LensMapping.h"

#include "Common/PImage/filters/geometry/Polar.h"

namespace geometry {

namespace {

constexpr double kCubicStep = 0.01;
/// Not quite π / 100.
constexpr double kFisheyeStep = 0.0314159265;
constexpr double kChannelScaleStep = 0.00008;

// An amount of 50 gives 0.5 for barrel, -0.5 for pincushion and about 1.57 for fisheye.
double CoefficientOf(const DistortionCorrectionSettings& settings)
{
    switch (settings.mode) {
    case LensMode::Barrel:
        return settings.amount * kCubicStep;
    case LensMode::Pincushion:
        return settings.amount * -kCubicStep;
    default:
        return settings.amount * kFisheyeStep;
    }
}

// The row is measured from the canvas's lower edge: a bottom of 80 on a canvas 100 high gives row
// 20. std::clamp needs ordered bounds, so the height must be at least 1.
Position OriginOf(const DistortionCorrectionSettings& settings)
{
    if (!settings.hasCanvas)
        return {0, 0};
    const int height = settings.canvasSize.height;
    return {static_cast<double>(settings.sourcePlacement.left),
            static_cast<double>(height - std::clamp(settings.sourcePlacement.bottom, 0, height - 1))};
}

} // namespace

// The centre and the diagonal are computed from m_canvas, which must therefore stay declared
// before them. The centre is given in thousandths, so 500 on a canvas 800 wide is 400. A zoom of
// 200 makes m_zoom 0.5, which halves the offsets and so doubles the picture.
LensMapping::LensMapping(const DistortionCorrectionSettings& settings, Size source, bool isGrey)
    : m_width(source.width),
      m_canvas(settings.hasCanvas ? settings.canvasSize : source),
      m_origin(OriginOf(settings)),
      m_centre{m_canvas.width * (settings.centerX * 0.001), m_canvas.height * (settings.centerY * 0.001)},
      m_diagonal(DiagonalOf(m_canvas)),
      m_zoom(100.0 / settings.zoom),
      m_k(CoefficientOf(settings)),
      m_isFisheye(settings.mode == LensMode::Fisheye)
{
    CCoordinateMap* map = settings.coordinateMap;
    if (!isGrey) {
        // Equal settings move red and blue in opposite directions: 100 for both gives 0.992 and
        // 1.008.
        m_scales[kRedPlane] = 1 - settings.redScale * kChannelScaleStep;
        m_scales[kBluePlane] = 1 + settings.blueScale * kChannelScaleStep;
        m_mapPerChannel = map && settings.perChannelCoordinates;
        m_perChannel = m_mapPerChannel || settings.redScale != 0 || settings.blueScale != 0;
    } else if (map) {
        map->SetPerChannel(false);
    }
    // If preparation fails, m_map stays null and Map starts from the output pixels.
    if (map && settings.useCoordinateMap && map->Prepare(m_canvas.height, m_canvas.width))
        m_map = map;
    // Solving the cubic divides by k, so an amount of 0 gets no table, and Map then applies only
    // the zoom and the channel scales.
    if (settings.amount != 0 && !m_isFisheye)
        m_cubic.emplace(m_k, m_diagonal, std::int64_t{source.width} * source.height);
}

void LensMapping::ReadMapRow(int row, std::vector<float>& mapRow) const
{
    if (!m_map)
        return;
    mapRow.resize(static_cast<std::size_t>(m_width) * FloatsPerPixel());
    m_map->GetRow(static_cast<float>(m_origin.x), static_cast<float>(m_origin.y + row), m_width, 1,
                  mapRow.data());
}

void LensMapping::Map(const std::vector<float>& mapRow, PixelRun& run) const
{
    KRTCore::Dispatch([&] {
        if (m_map) {
            StartFromMap(mapRow, run);
        } else {
            for (int plane = 0; plane < run.planeCount; ++plane) {
                for (int n = 0; n < run.count; ++n)
                    run.planes[plane].Set(n, run.OutputPixel(n));
            }
        }
        MeasureFromCentre(run);

        if (m_isFisheye) {
            ApplyFisheye(run);
        } else if (m_cubic) {
            ApplyCubic(run);
        } else {
            RunArray<double> ones;
            ones.fill(1);
            for (int plane = 0; plane < run.planeCount; ++plane)
                Place(run, plane, ones);
        }
    });
}

void LensMapping::StartFromMap(const std::vector<float>& mapRow, PixelRun& run) const
{
    // The map's order is red, green, blue.
    constexpr std::array<int, kPlanes> kPairOfPlane = {1, 0, 2};
    // NaN stays what it is, and will fail the range test.
    const auto inSource = [](float coordinate, double origin) {
        // The map holds canvas coordinates. With an origin of 40, 100 becomes 60, while a negative
        // value becomes 0, the source's own first column or row.
        return coordinate < 0 ? 0 : coordinate - origin;
    };

    const std::size_t stride = FloatsPerPixel();
    for (int plane = 0; plane < run.planeCount; ++plane) {
        // With six floats to a pixel, green in a run that starts at column 128 begins at 128 * 6 +
        // 2 = 770.
        const float* pair =
            &mapRow[run.firstColumn * stride + (m_mapPerChannel ? 2 * kPairOfPlane[plane] : 0)];
        for (int n = 0; n < run.count; ++n)
            run.planes[plane].Set(
                n, {inSource(pair[n * stride], m_origin.x), inSource(pair[n * stride + 1], m_origin.y)});
    }
}

/// Turns the positions into zoomed offsets from the centre.
void LensMapping::MeasureFromCentre(PixelRun& run) const
{
    const Position origin = m_origin, centre = m_centre;
    const double zoom = m_zoom;
    for (int plane = 0; plane < run.planeCount; ++plane) {
        Positions& positions = run.planes[plane];
        for (int n = 0; n < run.count; ++n) {
            // With the origin at 40, the centre at 100 and a zoom factor of 0.5, column 10 becomes
            // (40 + 10 - 100) * 0.5 = -25.
            positions.x[n] = (origin.x + positions.x[n] - centre.x) * zoom;
            positions.y[n] = (origin.y + positions.y[n] - centre.y) * zoom;
        }
    }
}

/// Turns a plane's offsets back into positions.
void LensMapping::Place(PixelRun& run, int plane, const RunArray<double>& factors) const
{
    // The centre as seen from the source's first pixel, since the results are source positions:
    // 100 - 40 = 60, so an offset of -25 with factor 1 lands on column 35.
    const Position centre = {m_centre.x - m_origin.x, m_centre.y - m_origin.y};
    const double scale = m_scales[plane];
    Positions& offsets = run.planes[plane];
    for (int n = 0; n < run.count; ++n) {
        offsets.x[n] = scale * offsets.x[n] * factors[n] + centre.x;
        offsets.y[n] = scale * offsets.y[n] * factors[n] + centre.y;
    }
}

/// Zooms a second time, and gives red and blue the place of green.
void LensMapping::ApplyFisheye(PixelRun& run) const
{
    Positions& green = run.planes[kGreenPlane];
    RunArray<double> factors;
    for (int n = 0; n < run.count; ++n) {
        green.Set(n, {m_zoom * green.x[n], m_zoom * green.y[n]});
        const double tangent = Length(green.x[n], green.y[n]) * m_k / m_canvas.width;
        // A tangent of 1 gives about 0.785. At the centre the quotient would be 0 / 0, which is
        // NaN, hence the 1.
        factors[n] = tangent == 0 ? 1 : std::atan(tangent) / tangent;
    }
    Place(run, kGreenPlane, factors);
    // Must follow Place, because the other planes take over finished positions. A run with one
    // plane copies nothing.
    std::fill_n(run.planes.begin() + 1, run.planeCount - 1, green);
}

void LensMapping::ApplyCubic(PixelRun& run) const
{
    // The table ends at one diagonal. Beyond it green stays at the end, and the other channels follow green.
    RunArray<double> greenRadii;
    // With 1 as the stand-by value, green's own radii are cut off at one diagonal.
    greenRadii.fill(1);
    for (int plane = 0; plane < run.planeCount; ++plane) {
        const Positions& offsets = run.planes[plane];
        RunArray<double> radii, factors;
        for (int n = 0; n < run.count; ++n) {
            // The channel's scale belongs in the radius as well as in Place, so that the factor
            // suits the scaled offset. If blue reaches 1.004 where green has 0.998, blue uses the
            // factor for 0.998.
            const double radius = m_scales[plane] * (Length(offsets.x[n], offsets.y[n]) / m_diagonal);
            radii[n] = radius > 1 ? greenRadii[n] : radius;
        }
        m_cubic->GetFactors(radii, run.count, factors);
        Place(run, plane, factors);
        if (plane == kGreenPlane)
            greenRadii = radii;
    }
}

} // namespace geometry
