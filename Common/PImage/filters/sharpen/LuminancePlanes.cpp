/*
 * Splits a colour picture into luminance and two chroma planes, converting row by row.
 * SplitIntoPlanes picks the layout by the pixel format, allocates the planes with the source's
 * sample depth and lets FillPlanes write them.
 */
#include "Common/PImage/filters/sharpen/LuminancePlanes.h"

#include "Common/PImage/core/CDIBFactory.h"
#include "Common/PImage/core/PixelRows.h"
#include "Common/PImage/core/YCbCr.h"
#include "Common/PImage/filters/sharpen/StageProgress.h"

namespace sharpen {

namespace {

template <class Layout>
bool FillPlanes(CDIB& source, const LuminancePlanes& planes, const KRTCore::Progress& run)
{
    // The planes must exist by now, as they are used without a check for null.
    const auto sourceBits = source.LockBits();
    const auto yBits = planes.y->LockBits();
    const auto cbBits = planes.cb->LockBits();
    const auto crBits = planes.cr->LockBits();
    if (!sourceBits || !yBits || !cbBits || !crBits)
        return false;

    const PixelRows<const Layout> in(*sourceBits);
    const PixelRows<PlaneOf<Layout>> y(*yBits), cb(*cbBits), cr(*crBits);
    return KRTCore::ForEachRow(
        in.AllRows(), [&](int row) { RGBRowToYCbCr<Layout>(in[row], y[row], cb[row], cr[row], in.Width()); },
        StageReporter(Stage::Planes, run, in.Height()));
}

} // namespace

LuminancePlanes SplitIntoPlanes(const CDIBPtr& source, const KRTCore::Progress& run)
{
    return VisitLayout<Bgr24, Bgra32, Rgba64>(source->GetFormat(), [&]<class Layout>(Layout) {
        const auto newPlane = [&] { return NewDIB(source->GetSize(), PlaneOf<Layout>::kFormat); };
        const LuminancePlanes planes = {newPlane(), newPlane(), newPlane()};
        // The order matters: all three planes are checked before FillPlanes touches them.
        const bool filled = planes.y && planes.cb && planes.cr && FillPlanes<Layout>(*source, planes, run);
        // Planes that are missing or half filled are dropped together, so a caller gets all three
        // or none.
        return filled ? planes : LuminancePlanes{};
    });
}

} // namespace sharpen
