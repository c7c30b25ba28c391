/*
 * Sharpens the luminance of an area and puts it together again with the untouched chroma.
 * SharpenTiles locks the masks, the luminance and its blur, and chooses the grey or the colour
 * route by the layout of the source. Both routes call one LumaSharpener for each row, which takes
 * the amount from the settings or, where selective masks are active, from the masks. Rows are
 * counted from the top of the area, and the blur must have the same coordinates as the luminance.
 */
#include "Common/PImage/filters/sharpen/LuminancePass.h"

#include "Common/PImage/core/Render.h"
#include "Common/PImage/core/YCbCr.h"
#include "Common/PImage/filters/sharpen/GainRule.h"
#include "Common/PImage/filters/sharpen/SelectiveMasks.h"
#include "Common/PImage/filters/sharpen/StageProgress.h"
#include "Common/PImage/filters/sharpen/WorkArea.h"

#include <algorithm>

namespace sharpen {

namespace {

/// Sharpens the luminance of a row of the result, by the amount of the settings or by that of the masks.
template <class Plane>
class LumaSharpener {
public:
    using Sample = typename Plane::Sample;

    LumaSharpener(const CDIBBits& luma, const CDIBBits& blurred, const Rect& area,
                  const SelectiveMasks& masks, const UnsharpMaskSettings& settings)
        : m_luma(luma, area), m_blurred(blurred, area), m_width(area.GetSize().width), m_masks(masks)
    {
        // Just one of the two gains is built, and the call operator goes by which one it finds.
        if (masks.IsActive())
            m_local.emplace(settings);
        else
            m_uniform.emplace(settings);
    }

    // The output may be the luminance row itself, as it is for a grey picture sharpened in place,
    // because the gains use no neighbouring samples. Amounts of the masks are written to the
    // scratch, so threads must not share one.
    void operator()(int y, Sample* out, SelectiveMasks::RowScratch& scratch) const
    {
        if (m_local)
            m_local->SharpenRow(m_luma[y], m_blurred[y], m_masks.AmountsOfRow(y, scratch), out, m_width);
        else
            m_uniform->SharpenRow(m_luma[y], m_blurred[y], out, m_width);
    }

private:
    AreaRows<Plane> m_luma;
    AreaRows<Plane> m_blurred;
    int m_width;
    // Held by reference, so the masks must outlive the sharpener.
    const SelectiveMasks& m_masks;
    std::optional<UniformGain<Sample>> m_uniform;
    std::optional<LocalGain<Sample>> m_local;
};

template <class Layout>
bool SharpenGrey(const LumaSharpener<Layout>& sharpen, PixelRows<Layout> out, KRTCore::RowReporter report)
{
    const auto sharpenRows = [&](KRTCore::RowShare& share) {
        SelectiveMasks::RowScratch scratch;
        for (const int y : share)
            sharpen(y, out[y], scratch);
    };
    return KRTCore::ForEachShare(out.AllRows(), sharpenRows, report);
}

template <class Layout>
bool SharpenColour(const LumaSharpener<PlaneOf<Layout>>& sharpen, const YCbCrPlanes& planes,
                   const SelectiveMasks& masks, PixelRows<const Layout> source, const Rect& area,
                   PixelRows<Layout> out, KRTCore::RowReporter report)
{
    // A colour source must come with its planes, which are used here without a check for null.
    const auto cbBits = planes.cb->LockBits();
    const auto crBits = planes.cr->LockBits();
    if (!cbBits || !crBits)
        return false;

    const AreaRows<Layout> in(source, area);
    const AreaRows<PlaneOf<Layout>> cb(*cbBits, area), cr(*crBits, area);
    const auto sharpenRows = [&](KRTCore::RowShare& share) {
        SelectiveMasks::RowScratch scratch;
        std::vector<typename Layout::Sample> luma(out.Width());
        for (const int y : share) {
            sharpen(y, luma.data(), scratch);
            // The conversion below leaves the fourth channel alone, so a separate result needs the
            // source's alpha first. In place it is there already.
            if (Layout::kHasAlpha && in[y] != out[y])
                std::copy_n(in[y], out.Width(), out[y]); // For the alpha.
            YCbCrRowToRGB<Layout>(luma.data(), cb[y], cr[y], out[y], out.Width(), FourthChannel::Keep);
            // The overlay is drawn on bytes, so 64-bit pixels get none. It has to follow the
            // conversion, which would overwrite it.
            if constexpr (Layout::kMax == Bgr24::kMax)
                masks.TintRow(y, out.Samples(y), Layout::kChannels);
        }
    };
    return KRTCore::ForEachShare(out.AllRows(), sharpenRows, report);
}

} // namespace

bool SharpenTiles(const LuminanceInput& input, const Rect& area, const CDIBPtr& result,
                  const CUnsharpMaskParams& params)
{
    // An empty optional means that a mask could not be used, and ends the pass. Having no masks at
    // all is a success, with masks that are not active.
    const std::optional<SelectiveMasks> masks = SelectiveMasks::Lock(params, area.GetSize().width);
    const auto luma = (input.planes.y ? input.planes.y : input.source)->LockBits();
    const auto blurred = input.blurred->LockBits();
    if (!masks || !luma || !blurred)
        return false;

    // The gain is built here because its table depends on the sample depth, which is known once
    // the layout is.
    const auto pass = [&]<class Layout>(PixelRows<const Layout> in, PixelRows<Layout> out) {
        const LumaSharpener<PlaneOf<Layout>> sharpen(*luma, *blurred, area, *masks, params);
        const auto report = StageReporter(Stage::Luminance, params.progress, in.Height());
        if constexpr (Layout::kChannels == 1)
            return SharpenGrey(sharpen, out, report);
        else
            return SharpenColour(sharpen, input.planes, *masks, in, area, out, report);
    };
    return RenderInto<Grey8, Grey16, Bgr24, Bgra32, Rgba64>(input.source, result, pass) != nullptr;
}

} // namespace sharpen
