#include "Common/PImage/filters/geometry/BicubicEdge.h"

#include "Common/KRTCore/Rounding.h"

#include <algorithm>
#include <functional>

namespace geometry {

namespace {

/// The pixel of the second tap. The choices differ only before the first column and row.
Point BasePixel(Position position, const Sampling& sampling, bool hasAlpha)
{
    const bool floorsColumn = sampling.perChannel;
    const bool floorsRow = sampling.perChannel || (hasAlpha && sampling.rounding == SampleRounding::Down);
    return {floorsColumn ? KRTCore::Floor(position.x) : KRTCore::Truncate(position.x),
            floorsRow ? KRTCore::Floor(position.y) : KRTCore::Truncate(position.y)};
}

/// Whether one of the taps from base - 1 to base + 2 lies in the source.
bool Reaches(int base, int extent)
{
    return base >= -2 && base <= extent;
}

} // namespace

std::optional<BicubicEdge> BicubicEdge::Around(const PixelRun& run, int n, Size source,
                                               const Sampling& sampling, bool hasAlpha)
{
    BicubicEdge edge;
    edge.m_edgeMode = sampling.edgeMode;
    edge.m_perChannel = sampling.perChannel;
    for (int plane = 0; plane < run.planeCount; ++plane) {
        const Position position = run.planes[plane][n];
        const Point base = BasePixel(position, sampling, hasAlpha);
        if (std::isunordered(position.x, position.y) || !Reaches(base.x, source.width) ||
            !Reaches(base.y, source.height))
            return std::nullopt;
        edge.Place(plane, position, base, source);
    }
    if (std::ranges::all_of(edge.m_strayColumns, std::identity()) ||
        std::ranges::all_of(edge.m_strayRows, std::identity()))
        return std::nullopt;
    return edge;
}

void BicubicEdge::Place(int plane, Position position, Point base, Size source)
{
    auto& [columns, rows] = m_planes[plane];
    const bool clamps = m_edgeMode == EdgeMode::Clamp;
    for (int tap = 0; tap < kCubicTaps; ++tap) {
        // When clamped, a stray column weighs as the base column does, and a stray row as the edge row.
        const int column = base.x - kBaseTap + tap;
        columns.pixels[tap] = std::clamp(column, 0, source.width - 1);
        const bool strays = columns.pixels[tap] != column;
        columns.weights[tap] =
            CubicKernel(static_cast<float>(position.x - (clamps && strays ? base.x : column)));
        m_strayColumns[tap] |= strays;

        const int row = base.y - kBaseTap + tap;
        rows.pixels[tap] = std::clamp(row, 0, source.height - 1);
        rows.weights[tap] = CubicKernel(static_cast<float>(position.y - (clamps ? rows.pixels[tap] : row)));
        m_strayRows[tap] |= rows.pixels[tap] != row;
    }
}

} // namespace geometry
