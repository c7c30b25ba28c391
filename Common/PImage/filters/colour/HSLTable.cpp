/*
 * Turns a picture into a packed array with one Hsl value per pixel, so that pixel (x, y) lies at y
 * * width + x whatever the source's layout. The caller owns the array, and gets null if the source
 * is missing or cannot be locked, memory runs out or the row loop fails.
 */
#include "Common/KRTCore/Dispatch.h"
#include "Common/PImage/core/CDIB.h"
#include "Common/PImage/core/PixelRows.h"
#include "Common/PImage/framework/FilterCaches.h"

#include <new>

namespace {

template <class Layout>
void ConvertRow(const typename Layout::Pixel* in, Hsl* out, int width)
{
    for (int x = 0; x < width; ++x)
        out[x] = RGBToHSL<typename Layout::Sample>(in[x].r, in[x].g, in[x].b);
}

template <class Layout>
std::unique_ptr<Hsl[]> TableOf(PixelRows<const Layout> in, const KRTCore::Progress& progress)
{
    const std::size_t width = in.Width();
    // A failed allocation gives null here instead of throwing, and is tested before any row is
    // converted.
    std::unique_ptr<Hsl[]> table(new (std::nothrow) Hsl[width * in.Height()]);
    const auto convertRow = [&](int y) {
        KRTCore::Dispatch<ConvertRow<Layout>>(in[y], &table[y * width], in.Width());
    };
    if (!table || !KRTCore::ForEachRow(in.AllRows(), convertRow, progress.EachRow(in.Height(), 1)))
        return nullptr;
    return table;
}

} // namespace

std::unique_ptr<Hsl[]> BuildHSLTable(const CDIBPtr& source, const KRTCore::Progress& progress)
{
    const std::optional<CDIBBits> bits = source ? source->LockBits() : std::nullopt;
    if (!bits)
        return nullptr;
    return VisitLayout<Bgr24, Bgra32, Rgba64>(bits->format, [&]<class Layout>(Layout) {
        return TableOf(PixelRows<const Layout>(*bits), progress);
    });
}
