#pragma once

#include "Common/PImage/filters/geometry/InterpolationSamplers.h"
#include "Common/PImage/filters/geometry/RangeTest.h"
#include "Common/PImage/framework/CImageFilter.h"
#include "Common/PImage/framework/FilterFrame.h"

namespace geometry {

/// Gives every plane of a run its positions.
using Mapping = KRTCore::FunctionRef<void(PixelRun& run)>;

/// Changes the pixels of a run after they have been written.
using Retouch = KRTCore::FunctionRef<void(const PixelRun& run)>;

/// The pass of every geometric filter: map output pixels back into the source, test the range, sample.
class Warp {
public:
    /// For the first `width` columns of `out`, which has the depth of `in`: a format that has a sampler.
    Warp(const CDIBBits& in, const CDIBBits& out, int width, const Sampling& sampling);

    /// The rows from `first` up to `end`, with what they cost.
    [[nodiscard]] KRTCore::Rows RowsOf(int first, int end) const;

    /// Several threads may write different rows at once.
    void WriteRow(int y, Mapping map, Retouch retouch = {}) const;

private:
    SampledSource m_source;
    Area m_area;
    RunSampler m_sample;
    RowFunctor m_outputRow;
    int m_width;
};

/// The filter's own record, or null when the record is another's or the filter cannot process the source.
template <class Params>
[[nodiscard]] const Params* Accept(const CImageFilter& filter, const CDIBPtr& source,
                                   const CFilterParams* params)
{
    return source && filter.IsFormatSupported(source->GetFormat(), params) ? ParamsAs<Params>(params)
                                                                           : nullptr;
}

/// The size of a caller's rectangle, however wild.
[[nodiscard]] Size SizeOf(const Rect& rect);

/// For a result of the source's size: DestinationOrNew, but empty for a destination that is too small.
[[nodiscard]] CDIBPtr TargetCovering(const CDIBPtr& source, const CFilterParams& params);

/// The whole pass for a filter that has nothing but a mapping, over every pixel of the target.
[[nodiscard]] CDIBPtr WarpInto(const CDIBPtr& source, const CDIBPtr& target, const Sampling& sampling,
                               Mapping map, KRTCore::RowReporter report);

/// The same for a band of a result of that size, reporting (row, height).
[[nodiscard]] CDIBPtr WarpBand(const CDIBPtr& source, const CFilterParams& params, Size size,
                               const Sampling& sampling, Mapping map);

} // namespace geometry
