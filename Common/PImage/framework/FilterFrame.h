#pragma once

#include "Common/PImage/core/Render.h"
#include "Common/PImage/framework/CFilterParams.h"

// The frames of Render.h for the commonest kinds of filter.

/// The caller's destination, or without one a new bitmap like the source of that size. Empty for a
/// destination of another depth, and for the source itself, which the pass still has to read.
[[nodiscard]] CDIBPtr DestinationOrNew(const CDIBPtr& source, const CFilterParams& params, Size size);

/// The rows to compute of a result of that size: those of the band when there is a destination, else all.
/// Nothing when they are not all inside both the result and the destination.
[[nodiscard]] std::optional<KRTCore::Rows> RowsToCompute(const CFilterParams& params, Size size);

/// For Banding::WholeSource: runs `pass(PixelRows<const Layout> in, PixelRows<Layout> out, KRTCore::Rows
/// rows)`. `out` has those rows, and is at least as wide as `in`.
template <class... Layouts, class Pass>
[[nodiscard]] CDIBPtr RenderBand(const CDIBPtr& source, const CFilterParams& params, const Pass& pass)
{
    const std::optional<KRTCore::Rows> rows =
        source ? RowsToCompute(params, source->GetSize()) : std::nullopt;
    if (!rows)
        return {};
    return RenderInto<Layouts...>(source, DestinationOrNew(source, params, source->GetSize()),
                                  [&](auto in, auto out) { return pass(in, out, *rows); });
}

/// For filters that take each pixel by itself: a new bitmap of `map(pixel)`, reporting (row, height).
template <class... Layouts, class Map>
[[nodiscard]] CDIBPtr MapPixels(const CDIBPtr& source, const CFilterParams& params, const Map& map)
{
    return RenderLike<Layouts...>(source, [&](auto in, auto out) {
        return TransformPixels(in, out, map, params.progress.EachRow(in.Height()));
    });
}
