#pragma once

#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/filters/geometry/CubicKernel.h"
#include "Common/PImage/filters/geometry/PixelRun.h"
#include "Common/PImage/filters/geometry/Sampling.h"

#include <optional>

namespace geometry {

/// Where the sixteen taps of a pixel near the source's edge are read, and what they weigh.
class BicubicEdge {
public:
    /// For pixel n of the run. Nothing when every tap is fill: their sum might miss the fill by a level.
    [[nodiscard]] static std::optional<BicubicEdge> Around(const PixelRun& run, int n, Size source,
                                                           const Sampling& sampling, bool hasAlpha);

    /// The normalised sum of a plane's taps: `read(x, y)` for those in the source, `fill` for the others.
    template <class Read>
    [[nodiscard]] float Interpolate(int plane, float fill, const Read& read) const
    {
        const auto& [columns, rows] = m_planes[plane];
        float sum = 0;
        float total = 0;
        for (int k = 0; k < kCubicTaps; ++k) {
            for (int m = 0; m < kCubicTaps; ++m) {
                const bool strays = m_strayRows[k] || m_strayColumns[m];
                const bool filled = strays && m_edgeMode == EdgeMode::Fill;
                // Read per channel, a stray row gives up its columns too.
                const bool takesBaseColumn = m_perChannel ? strays : m_strayColumns[m];
                const int column = columns.pixels[takesBaseColumn ? kBaseTap : m];
                const float weight = columns.weights[m] * rows.weights[k];
                sum += weight * (filled ? fill : read(column, rows.pixels[k]));
                total += weight;
            }
        }
        // A hair's breadth before the far edge, no clamped tap is near enough to weigh anything.
        return total != 0 ? sum * (1 / total) : read(columns.pixels[kBaseTap], rows.pixels[kBaseTap]);
    }

private:
    static constexpr int kBaseTap = 1;

    struct Axis {
        std::array<int, kCubicTaps> pixels; ///< Held inside the source.
        std::array<float, kCubicTaps> weights;
    };
    struct PlaneTaps {
        Axis columns;
        Axis rows;
    };

    void Place(int plane, Position position, Point base, Size source);

    EdgeMode m_edgeMode = EdgeMode::Clamp;
    bool m_perChannel = false;
    std::array<PlaneTaps, kPlanes> m_planes = {};
    // A tap that has left the source in one plane has done so in all, or the edge would get a coloured seam.
    std::array<bool, kCubicTaps> m_strayColumns = {};
    std::array<bool, kCubicTaps> m_strayRows = {};
};

} // namespace geometry
