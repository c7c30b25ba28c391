#pragma once

#include "Common/PImage/core/CDIBBits.h"
#include "Common/PImage/core/Hsl.h"
#include "Common/PImage/filters/geometry/DistortionCorrectionSettings.h"
#include "Common/PImage/filters/geometry/PixelRun.h"

#include <optional>

namespace geometry {

/// How far fringes reach from an edge, in pixels of this run's source.
[[nodiscard]] float FringeRadiusOf(const CDistortionCorrectionParams& params);

/// Takes the colour out of pixels that lie near an edge and have the hue of a fringe.
class FringeRemoval {
public:
    /// Whether the settings have all that is read for a source of that format.
    [[nodiscard]] static bool CanServe(const DistortionCorrectionSettings& settings, PixelFormat format);

    /// `edges` is an 8-bit map of the source's size, and must outlive this object.
    FringeRemoval(const CDistortionCorrectionParams& params, PixelFormat format, const CDIBBits& edges);

    /// For a run that has just been written to `out`. Several threads may call it at once.
    void Retouch(const CDIBBits& out, const PixelRun& run) const;

private:
    template <class Layout>
    void RetouchRun(typename Layout::Pixel* pixels, const PixelRun& run) const;
    template <class Sample>
    [[nodiscard]] std::optional<Rgb<Sample>> Desaturated(Rgb<int> colour, int edge) const;
    void RetouchBalanced(Rgba64::Pixel& pixel, int edge) const;

    PixelFormat m_format;
    RowFunctor m_edgeRow;
    float m_strength;
    double m_hue;
    int m_edgeFactor;
    const ChannelBalance* m_balance;
};

} // namespace geometry
