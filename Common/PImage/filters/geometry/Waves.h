#pragma once

#include "Common/KRTCore/FunctionRef.h"
#include "Common/PImage/filters/geometry/Polar.h"
#include "Common/PImage/filters/geometry/Sampling.h"
#include "Common/PImage/framework/CFilterParams.h"

namespace geometry {

/// What a wave does to an output pixel.
struct WavePoint {
    Position displaced;
    int brightening; ///< Levels added to each colour channel.
};

using Wave = KRTCore::FunctionRef<WavePoint(Position pixel)>;

/// The pass of the wave filters, for a 24-bit or 32-bit source: it moves pixels and shades them.
[[nodiscard]] CDIBPtr RenderWave(const CDIBPtr& source, const CFilterParams& params, const Sampling& sampling,
                                 MovingAxes axes, Wave wave);

/// The same for a record that has the fields which the wave filters share.
template <class Params>
[[nodiscard]] CDIBPtr RenderWave(const CDIBPtr& source, const Params& params, Wave wave)
{
    return RenderWave(source, params,
                      {.fill = {params.fillColor}, .clampToOutputPosition = params.clampToOutputPosition},
                      {params.moveHorizontally, params.moveVertically}, wave);
}

} // namespace geometry
