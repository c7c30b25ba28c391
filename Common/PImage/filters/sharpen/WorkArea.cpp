/*
 * Works out which rectangle of a source the sharpening result covers and whether that result may
 * be the source itself. The rectangle comes from the leading group of the develop settings, and an
 * empty one stands for the whole source. FindWorkArea settles the whole-source cases first and
 * only then moves the area into source coordinates.
 */
#include "Common/PImage/filters/sharpen/WorkArea.h"

#include "develop/settings/CDevelopParams.h"

namespace sharpen {

namespace {

Rect SelectiveArea(const UnsharpMaskSettings& settings)
{
    return settings.develop ? settings.develop->Group(kLeadingGroup).selectiveArea : Rect{};
}

} // namespace

bool RunsInPlace(const CUnsharpMaskParams& params)
{
    return params.inPlace && !UsesEdgeMask(params);
}

bool UsesEdgeMask(const UnsharpMaskSettings& settings)
{
    return settings.edgeMaskStrength > 0 || settings.showEdgeMask;
}

Rect SelectiveAreaIn(Size source, const UnsharpMaskSettings& settings)
{
    const Rect area = SelectiveArea(settings);
    const Rect& placed = settings.sourceArea;
    if (area.IsEmpty() || placed.IsEmpty())
        return area;

    // The source is anchored where its storage begins: at the bottom left.
    const std::int64_t left = placed.left;
    // With a placed bottom of 500 and a source 200 high, top is 300, so an area top of 350 becomes
    // row 50. The 64-bit differences saturate on their way back to int.
    const std::int64_t top = std::int64_t{placed.bottom} - source.height;
    using KRTCore::Saturate;
    return {Saturate<int>(area.left - left), Saturate<int>(area.top - top), Saturate<int>(area.right - left),
            Saturate<int>(area.bottom - top)};
}

std::optional<Rect> FindWorkArea(Size source, const CUnsharpMaskParams& params)
{
    const Rect whole = {0, 0, source.width, source.height};
    const Rect area = SelectiveArea(params);
    if (area.IsEmpty())
        return whole;

    // A source of the area's own size has been cut to it already.
    const std::int64_t width = std::int64_t{area.right} - area.left;
    const std::int64_t height = std::int64_t{area.bottom} - area.top;
    if (width == source.width && height == source.height)
        return whole;

    // A non-empty area implies that develop is set, since SelectiveArea gives an empty one without
    // it.
    if (params.develop->Group(kLeadingGroup).enabled && !RunsInPlace(params)) {
        const Rect part = SelectiveAreaIn(source, params);
        return part.IsInside(source) ? std::optional(part) : std::nullopt;
    }
    return width >= source.width && height >= source.height ? std::optional(whole) : std::nullopt;
}

} // namespace sharpen
