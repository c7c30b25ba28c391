#pragma once

#include "Common/PImage/filters/geometry/DistortionCorrectionSettings.h"
#include "Common/PImage/filters/geometry/RadialTable.h"

#include <optional>
#include <vector>

namespace geometry {

/// Where a lens has put each channel of each pixel. Several threads may use one mapping at once.
class LensMapping {
public:
    /// Prepares the settings' coordinate map. A canvas must not be empty.
    LensMapping(const DistortionCorrectionSettings& settings, Size source, bool isGrey);

    /// Whether red and blue have planes of their own.
    [[nodiscard]] bool IsPerChannel() const { return m_perChannel; }

    /// Fetches a row from the coordinate map, if there is one, into the calling thread's own buffer.
    void ReadMapRow(int row, std::vector<float>& mapRow) const;

    /// For a run of the row that was last read into `mapRow`.
    void Map(const std::vector<float>& mapRow, PixelRun& run) const;

private:
    [[nodiscard]] int FloatsPerPixel() const { return m_mapPerChannel ? 2 * kPlanes : 2; }

    void StartFromMap(const std::vector<float>& mapRow, PixelRun& run) const;
    void MeasureFromCentre(PixelRun& run) const;
    void ApplyFisheye(PixelRun& run) const;
    void ApplyCubic(PixelRun& run) const;
    void Place(PixelRun& run, int plane, const RunArray<double>& factors) const;

    int m_width;
    Size m_canvas;
    Position m_origin; ///< The source's first pixel in the canvas.
    Position m_centre; ///< In the canvas.
    double m_diagonal;
    double m_zoom;
    double m_k;
    bool m_isFisheye;
    std::optional<RadialTable> m_cubic;
    std::array<double, kPlanes> m_scales = {1, 1, 1};
    bool m_perChannel = false;
    bool m_mapPerChannel = false;
    CCoordinateMap* m_map = nullptr;
};

} // namespace geometry
