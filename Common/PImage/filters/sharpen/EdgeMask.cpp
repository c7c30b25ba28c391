/*
 * Measures how steep a picture is at each pixel, as a Sobel gradient over a slightly blurred grey
 * copy, and keeps the measurement for later calls. FittedTo picks the picture to measure and finds
 * the window of the mask that lies over the result, and then has BuildEdgeMask measure, unless the
 * kept mask still matches its key. Scaling and cropping come last and leave m_mask at the size in
 * which it was measured.
 */
#include "Common/PImage/filters/sharpen/EdgeMask.h"

#include "Common/PImage/core/ConvertDIB.h"
#include "Common/PImage/core/Render.h"
#include "Common/PImage/filters/blur/CGaussianBlur.h"
#include "Common/PImage/filters/resample/CCrop.h"
#include "Common/PImage/filters/resample/CResample.h"
#include "Common/PImage/filters/sharpen/StageProgress.h"
#include "Common/PImage/filters/sharpen/WorkArea.h"

#include <algorithm>
#include <cmath>

namespace sharpen {

namespace {

/// Enough blur to keep grain from passing for edges.
constexpr float kGrainRadius = 1.0F;

// A size with a 0 in either direction counts as not set.
bool IsGiven(Size size)
{
    return size.width != 0 && size.height != 0;
}

CDIBPtr BlurredGrey(const CDIBPtr& picture)
{
    const CDIBPtr grey = ConvertDIB(picture, picture->Is16BitPerChannel() ? PF_GREY16 : PF_GREY8);
    const CGaussianBlurParams params({.radius = kGrainRadius});
    return CGaussianBlur().Run(CDIB::MakeContiguous(grey), &params);
}

/// The length of the Sobel gradient along row b, which lies between a and c.
template <class Layout, class Sample = typename Layout::Sample>
void MeasureRow(const Sample* a, const Sample* b, const Sample* c, Sample* __restrict out, int width)
{
    // The outer columns lack a neighbour on one side, so the loop leaves them out. Where three
    // like rows hold 0 to the left of x and 10 to the right, gx is 0 - 40 and gy is 0, which gives
    // a length of 40.
    for (int x = 1; x < width - 1; ++x) {
        // The squares outgrow 32 bits. Doubles hold them exactly, and vectorise.
        const double gx = (a[x - 1] + 2 * b[x - 1] + c[x - 1]) - (a[x + 1] + 2 * b[x + 1] + c[x + 1]);
        const double gy = (a[x - 1] + 2 * a[x] + a[x + 1]) - (c[x - 1] + 2 * c[x] + c[x + 1]);
        out[x] = KRTCore::RoundHalfEvenUpTo<Layout::kMax>(std::sqrt(static_cast<float>(gx * gx + gy * gy)));
    }
    out[0] = out[width - 1] = 0;
}

CDIBPtr MeasureEdges(const CDIBPtr& picture, const KRTCore::Progress& run)
{
    const auto pass = [&]<class Layout>(PixelRows<const Layout> in, PixelRows<Layout> out) {
        const int lastRow = in.Height() - 1;
        // The rows handed to ForEachRow stop short of the first and the last, which have no
        // neighbour above or below, so their zeros are written here.
        std::fill_n(out[0], in.Width(), 0);
        std::fill_n(out[lastRow], in.Width(), 0);
        const auto measureRow = [&](int y) {
            KRTCore::Dispatch<MeasureRow<Layout>>(in[y - 1], in[y], in[y + 1], out[y], in.Width());
        };
        return KRTCore::ForEachRow({1, lastRow, in.Width()}, measureRow,
                                   StageReporter(Stage::EdgeMeasurement, run, in.Height()));
    };
    return RenderLike<Grey8, Grey16>(BlurredGrey(picture), pass);
}

/// The part of a mask that lies over the result: the source's part of it, and of that the selective area.
std::optional<Rect> FindWindow(Size mask, Size source, Size result, const UnsharpMaskSettings& settings)
{
    // A width that differs counts only when an area is selected; a height that differs always
    // does. The mask then covers more than the source, and sourceArea says where in it the source
    // lies.
    const bool coversMore =
        (settings.areaId != 0 && mask.width != source.width) || mask.height != source.height;
    const Rect window = coversMore ? settings.sourceArea : Rect{0, 0, mask.width, mask.height};
    if (!window.IsInside(mask))
        return std::nullopt;
    if (window.GetSize() == result)
        return window;

    const Rect part = SelectiveAreaIn(source, settings);
    if (!part.IsInside(window.GetSize()) || part.GetSize() != result)
        return std::nullopt;
    // The part is counted from the window's corner, so the two offsets add up: a window at (100,
    // 50) and a part from (10, 20) to (110, 80) give (110, 70) to (210, 130).
    return Rect{window.left + part.left, window.top + part.top, window.left + part.right,
                window.top + part.bottom};
}

} // namespace

CDIBPtr EdgeMask::FittedTo(const CDIBPtr& source, const Rect& area, const CUnsharpMaskParams& params)
{
    // While the mask itself is on show, it is measured from the source even if there is a separate
    // edge source.
    const CDIBPtr& edgeSource = params.edgeSource && !params.showEdgeMask ? params.edgeSource : source;
    const bool scaled = IsGiven(params.edgeSourceSize) && params.edgeSourceSize != params.workingSize;
    const Size size = scaled ? params.workingSize : edgeSource->GetSize();
    // Finding the window needs sizes alone, so settings that do not fit are turned down before
    // anything is measured.
    const std::optional<Rect> window = FindWindow(size, source->GetSize(), area.GetSize(), params);
    if (!window || !BuildEdgeMask(edgeSource, params))
        return {};

    // The scaled mask is not stored: the cache check compares the size of m_mask with that of the
    // edge source, and would fail on the next call.
    CDIBPtr mask = scaled ? ResizeDIB(m_mask, size) : m_mask;
    if (window->GetSize() == size)
        return mask;
    const CCropParams crop({.cropRect = *window});
    return CCrop().Run(mask, &crop);
}

bool EdgeMask::IsEdgeMaskCacheValid(Size size, const UnsharpMaskSettings& settings) const
{
    // Without a named edge source size in the key there is no promise to rely on, so such a mask
    // is measured anew each time.
    if (!m_mask || m_mask->GetSize() != size || !IsGiven(m_key.edgeSourceSize) ||
        m_key.areaId != settings.areaId)
        return false;
    return settings.areaId == 0 ? m_key.edgeSourceSize == settings.edgeSourceSize
                                : m_key.sourceArea == settings.sourceArea;
}

bool EdgeMask::BuildEdgeMask(const CDIBPtr& edgeSource, const CUnsharpMaskParams& params)
{
    if (!IsEdgeMaskCacheValid(edgeSource->GetSize(), params)) {
        m_mask.reset(); // The old mask goes before the new one is allocated.
        m_mask = MeasureEdges(edgeSource, params.progress);
        // Set even if the measurement failed. That does no harm, because the cache check looks for
        // a null mask before it reads the key.
        m_key = {params.edgeSourceSize, params.sourceArea, params.areaId};
    }
    return m_mask != nullptr;
}

} // namespace sharpen
