#pragma once

#include "Common/KRTCore/Dispatch.h"
#include "Common/PImage/core/CDIBFactory.h"
#include "Common/PImage/core/PixelRows.h"

// The frame around every pass from one bitmap to another: check the format, make the target, lock both, run
// the pass. A pass answers false when it failed or was cancelled. Then, and when a bitmap is missing or of a
// layout that is not listed, the result is an empty handle.

/// Runs `pass(const CDIBBits& in, const CDIBBits& out)` and returns the target.
template <class Pass>
[[nodiscard]] CDIBPtr RenderBits(const CDIBPtr& source, CDIBPtr target, const Pass& pass)
{
    if (!source || !target)
        return {};
    const std::optional<CDIBBits> in = source->LockBits();
    const std::optional<CDIBBits> out = target->LockBits();
    if (!in || !out || !pass(*in, *out))
        return {};
    return target;
}

/// Runs `pass(PixelRows<const Layout> in, PixelRows<Layout> out)` into a target of the source's depth, which
/// may be the source itself.
template <class... Layouts, class Pass>
[[nodiscard]] CDIBPtr RenderInto(const CDIBPtr& source, CDIBPtr target, const Pass& pass)
{
    return RenderBits(source, std::move(target), [&](const CDIBBits& in, const CDIBBits& out) {
        return in.bitsPerPixel == out.bitsPerPixel &&
               VisitLayout<Layouts...>(in.format, [&]<class Layout>(Layout) -> bool {
                   return pass(PixelRows<const Layout>(in), PixelRows<Layout>(out));
               });
    });
}

/// The same into a new bitmap like the source.
template <class... Layouts, class Pass>
[[nodiscard]] CDIBPtr RenderLike(const CDIBPtr& source, const Pass& pass)
{
    return RenderInto<Layouts...>(source, NewDIBLike(source), pass);
}

/// Runs `pass(PixelRows<const Layout> in, PixelRows<Target> out)` into a new bitmap of the source's size.
template <class Target, class... Layouts, class Pass>
[[nodiscard]] CDIBPtr RenderAs(const CDIBPtr& source, const Pass& pass)
{
    if (!source)
        return {};
    return VisitLayout<Layouts...>(source->GetFormat(), [&]<class Layout>(Layout) {
        return RenderBits(source, NewDIB(source->GetSize(), Target::kFormat),
                          [&](const CDIBBits& in, const CDIBBits& out) -> bool {
                              return pass(PixelRows<const Layout>(in), PixelRows<Target>(out));
                          });
    });
}

/// A whole pass: out = map(in) for every pixel, vectorised where `map` allows. `map` is copied for each row,
/// so it should hold numbers by value and tables by reference.
template <class From, class To, class Map>
[[nodiscard]] bool TransformPixels(PixelRows<From> in, PixelRows<To> out, const Map& map,
                                   KRTCore::RowReporter report = {})
{
    const auto mapRow = [map](const auto* from, auto* to, int width) {
        for (int x = 0; x < width; ++x)
            to[x] = map(from[x]);
    };
    return KRTCore::ForEachRow(
        in.AllRows(), [&](int y) { KRTCore::Dispatch(mapRow, in[y], out[y], in.Width()); }, report);
}
