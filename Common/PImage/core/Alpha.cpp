/*
 * Tests, copies, fills and extracts the alpha of 32-bit and 64-bit bitmaps, and scales colours by
 * it. The bitmap's format picks a pixel layout, and the row loops are templates compiled for each
 * one. The functions that set alpha share WriteAlpha, which changes the target in place, while the
 * multiplying pair shares ScaleColours, which fills a new bitmap.
 */
#include "Common/PImage/core/Alpha.h"

#include "Common/KRTCore/Rounding.h"
#include "Common/PImage/core/Render.h"

#include <atomic>

namespace {

/// A bitmap is transparent or opaque when every alpha is the least or the greatest.
enum class Coverage { Transparent, Opaque };

// Gathers the differing bits of the whole row instead of leaving at the first mismatch, which
// keeps the loop free of branches. One 254 among 255s leaves 1, so the answer is false.
template <class Layout>
bool RowHasAlpha(const typename Layout::Pixel* row, int width, typename Layout::Sample alpha)
{
    typename Layout::Sample differences = 0;
    for (int x = 0; x < width; ++x)
        differences |= row[x].a ^ alpha;
    return differences == 0;
}

bool HasCoverage(const CDIBPtr& bitmap, Coverage coverage)
{
    // An empty handle or a failed lock gives no bits, and then either coverage is denied.
    const std::optional<CDIBBits> bits = bitmap ? bitmap->LockBits() : std::nullopt;
    return bits && VisitLayout<Bgra32, Rgba64>(bits->format, [&]<class Layout>(Layout) -> bool {
               const PixelRows<const Layout> rows(*bits);
               const typename Layout::Sample alpha = coverage == Coverage::Opaque ? Layout::kMax : 0;
               // Atomic so that rows may be tested on several threads. It only goes from true to
               // false, so their order does not matter, and later rows skip their scan.
               std::atomic<bool> holds = true;
               KRTCore::ForEachRow(rows.AllRows(), [&](int y) {
                   if (holds && !KRTCore::Dispatch<RowHasAlpha<Layout>>(rows[y], rows.Width(), alpha))
                       holds = false;
               });
               return holds;
           });
}

/// Sets every alpha of a `To` bitmap to `alphaOf` the same pixel of a `From` bitmap.
template <class From, class To, class AlphaOf>
bool WriteAlpha(const CDIBPtr& source, const CDIBPtr& target, AlphaOf alphaOf)
{
    // Each alpha depends on nothing but its own pixel, so source and target may be the same
    // bitmap, as they are for SetAlphaOpaque.
    const auto writeRow = [alphaOf](const typename From::Pixel* from, typename To::Pixel* to, int width) {
        for (int x = 0; x < width; ++x)
            to[x].a = alphaOf(from[x]);
    };
    const auto pass = [&](const CDIBBits& fromBits, const CDIBBits& toBits) {
        const PixelRows<const From> in(fromBits);
        const PixelRows<To> out(toBits);
        // Sizes are compared before the first row, so a mismatch writes nothing.
        return in.GetSize() == out.GetSize() && KRTCore::ForEachRow(in.AllRows(), [&](int y) {
                   KRTCore::Dispatch(writeRow, in[y], out[y], in.Width());
               });
    };
    return RenderBits(source, target, pass) != nullptr;
}

// The depths differ by a factor of 257, since 65535 is 257 × 255. A 16-bit 65535 becomes 255 and
// 256 becomes 0, while an 8-bit 128 becomes 32896. Equal depths give a factor of 1.
template <class Mask, class Target>
typename Target::Sample AlphaFromLevel(typename Mask::Sample level)
{
    if constexpr (Mask::kMax > Target::kMax)
        return KRTCore::Truncate<typename Target::Sample>(level * (1.0 / 257));
    else
        return level * (Target::kMax / Mask::kMax);
}

/// A copy whose colours are multiplied by `factorFor(alpha, opaque)`.
template <class FactorFor>
CDIBPtr ScaleColours(const CDIBPtr& source, FactorFor factorFor)
{
    const auto pass = [factorFor]<class Layout>(PixelRows<const Layout> in, PixelRows<Layout> out) {
        return TransformPixels(in, out, [factorFor](typename Layout::Pixel pixel) {
            const float factor = factorFor(pixel.a, Layout::kMax);
            const auto scaled = [factor](float colour) {
                return KRTCore::Truncate<typename Layout::Sample>(colour * factor);
            };
            return MakePixel<Layout>(scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a);
        });
    };
    if (!source || !source->HasAlpha())
        return {};
    return RenderInto<Bgra32, Rgba64>(source, NewDIB(source->GetSize(), source->GetFormat()), pass);
}

// PF_NONE for an empty handle matches none of the layouts, so callers need no check of their own.
PixelFormat FormatOf(const CDIBPtr& bitmap)
{
    return bitmap ? bitmap->GetFormat() : PF_NONE;
}

} // namespace

bool IsAlphaAllZero(const CDIBPtr& bitmap)
{
    return HasCoverage(bitmap, Coverage::Transparent);
}

bool IsAlphaOpaque(const CDIBPtr& bitmap)
{
    return HasCoverage(bitmap, Coverage::Opaque);
}

bool CopyAlphaChannel(const CDIBPtr& source, const CDIBPtr& target)
{
    return VisitLayout<Bgra32, Rgba64>(FormatOf(source), [&]<class Layout>(Layout) {
        return FormatOf(target) == Layout::kFormat &&
               WriteAlpha<Layout, Layout>(source, target, [](const auto& pixel) { return pixel.a; });
    });
}

bool SetAlphaFromMask(const CDIBPtr& mask, const CDIBPtr& target)
{
    return VisitLayout<Grey8, Grey16>(FormatOf(mask), [&]<class Mask>(Mask) {
        return VisitLayout<Bgra32, Rgba64>(FormatOf(target), [&]<class Target>(Target) {
            return WriteAlpha<Mask, Target>(mask, target,
                                            [](auto level) { return AlphaFromLevel<Mask, Target>(level); });
        });
    });
}

bool SetAlphaOpaque(const CDIBPtr& bitmap)
{
    return VisitLayout<Bgra32, Rgba64>(FormatOf(bitmap), [&]<class Layout>(Layout) {
        return WriteAlpha<Layout, Layout>(bitmap, bitmap, [](const auto&) { return Layout::kMax; });
    });
}

CDIBPtr ExtractAlphaChannel(const CDIBPtr& source)
{
    const auto pass = [](auto in, auto out) {
        return TransformPixels(in, out, [](const auto& pixel) { return pixel.a; });
    };
    return FormatOf(source) == PF_RGBA64 ? RenderAs<Grey16, Rgba64>(source, pass)
                                         : RenderAs<Grey8, Bgra32>(source, pass);
}

CDIBPtr PremultiplyAlpha(const CDIBPtr& source)
{
    return ScaleColours(source, [](float alpha, float opaque) { return alpha * (1 / opaque); });
}

CDIBPtr UnpremultiplyAlpha(const CDIBPtr& source)
{
    // Alpha 0 is caught first, since it would divide by zero. At alpha 128 of 255 the factor is
    // about 1.992, which takes 64 to 127.
    return ScaleColours(source, [](float alpha, float opaque) { return alpha == 0 ? 0 : opaque / alpha; });
}
