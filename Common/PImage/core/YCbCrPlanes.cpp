/*
 * Carries whole pictures between a colour bitmap and three grey planes. Both directions pick the
 * layout from the colour bitmap's format and share ConvertRows, which locks all four bitmaps and
 * hands matching rows to the converter. Splitting makes new planes, while merging writes into the
 * picture that the caller supplies.
 */
#include "Common/PImage/core/YCbCrPlanes.h"

#include "Common/PImage/core/CDIBFactory.h"
#include "Common/PImage/core/PixelRows.h"

#include <algorithm>

namespace {

/// Runs `convert(pixels, y, cb, cr, width)` on every row of a picture and its planes.
template <class Layout, class Convert>
bool ConvertRows(const CDIBPtr& picture, const YCbCrPlanes& planes, KRTCore::RowReporter report,
                 const Convert& convert)
{
    const auto lock = [](const CDIBPtr& bitmap) { return bitmap ? bitmap->LockBits() : std::nullopt; };
    const std::optional<CDIBBits> bits[] = {lock(picture), lock(planes.y), lock(planes.cb), lock(planes.cr)};
    // An empty handle, such as a plane that could not be made, counts as a failed lock, so neither
    // caller checks its planes first.
    if (!std::ranges::all_of(bits, &std::optional<CDIBBits>::has_value))
        return false;

    // The row views borrow from the locks in the array, which therefore has to outlive the loop.
    // The picture alone sets the loop's extent, so the planes must match its size.
    const PixelRows<Layout> pixels(*bits[0]);
    const PixelRows<PlaneOf<Layout>> luma(*bits[1]), cb(*bits[2]), cr(*bits[3]);
    return KRTCore::ForEachRow(
        pixels.AllRows(), [&](int y) { convert(pixels[y], luma[y], cb[y], cr[y], pixels.Width()); }, report);
}

} // namespace

YCbCrPlanes SplitIntoPlanes(const CDIBPtr& source, KRTCore::RowReporter report)
{
    if (!source)
        return {};
    return VisitLayout<Bgr24, Bgra32, Rgba64>(source->GetFormat(), [&]<class Layout>(Layout) {
        const auto newPlane = [&] { return NewDIB(source->GetSize(), PlaneOf<Layout>::kFormat); };
        const YCbCrPlanes planes = {newPlane(), newPlane(), newPlane()};
        // After a failure or cancellation the partly filled planes are dropped, never returned.
        return ConvertRows<Layout>(source, planes, report, RGBRowToYCbCr<Layout>) ? planes : YCbCrPlanes{};
    });
}

bool MergePlanes(const YCbCrPlanes& planes, const CDIBPtr& picture, FourthChannel fourth,
                 KRTCore::RowReporter report)
{
    if (!picture)
        return false;
    return VisitLayout<Bgr24, Bgra32, Rgba64>(picture->GetFormat(), [&]<class Layout>(Layout) {
        // Adapts the argument order, as ConvertRows passes the pixels first. Rows go straight into
        // the picture, so a cancelled merge leaves the finished ones changed.
        const auto merge = [fourth](auto* pixels, auto* y, auto* cb, auto* cr, int width) {
            YCbCrRowToRGB<Layout>(y, cb, cr, pixels, width, fourth);
        };
        return ConvertRows<Layout>(picture, planes, report, merge);
    });
}
