#pragma once

#include "Common/PImage/core/Render.h"

namespace denoise {

/// The format as noise removal sees it: the indices of an 8-bit bitmap are grey levels, whatever its palette.
[[nodiscard]] constexpr PixelFormat SampleFormat(PixelFormat format)
{
    return format == PF_INDEXED8 ? PF_GREY8 : format;
}

/// RenderInto by the SampleFormat of both bitmaps, which may differ in size.
template <class... Layouts, class Pass>
[[nodiscard]] CDIBPtr RenderSamples(const CDIBPtr& source, CDIBPtr target, const Pass& pass)
{
    return RenderBits(source, std::move(target), [&](const CDIBBits& in, const CDIBBits& out) {
        return SampleFormat(in.format) == SampleFormat(out.format) &&
               VisitLayout<Layouts...>(SampleFormat(in.format), [&]<class Layout>(Layout) -> bool {
                   return pass(PixelRows<const Layout>(in), PixelRows<Layout>(out));
               });
    });
}

} // namespace denoise
