/*
 * Resamples a picture through a lens mapping and, when asked, retouches colour fringes in the rows
 * just written. RunBasic settles which of these is needed: a plain copy, the mapping alone, or the
 * mapping with an edge map. The edge map is kept in the object between runs, so AnalyzeFringes has
 * to succeed before Correct is given it. The rows are dealt out in shares, each with its own
 * buffer for positions.
 */
#include "Common/PImage/filters/geometry/CDistortionCorrection.h"

#include "Common/PImage/core/ConvertDIB.h"
#include "Common/PImage/filters/blur/CGaussianBlur.h"
#include "Common/PImage/filters/convolve/CEdgeDetect.h"
#include "Common/PImage/filters/geometry/FringeRemoval.h"
#include "Common/PImage/filters/geometry/LensMapping.h"
#include "Common/PImage/filters/geometry/Warp.h"

using namespace geometry;

namespace {

/// Zoom and centre alone are not a correction.
bool CorrectsNothing(const DistortionCorrectionSettings& settings)
{
    return settings.amount == 0 && !settings.useCoordinateMap && settings.redScale == 0 &&
           settings.blueScale == 0 && settings.fringeStrength == 0;
}

bool CorrectRows(const CDIBBits& in, const CDIBBits& out, const CDistortionCorrectionParams& params,
                 Retouch retouch)
{
    const LensMapping lens(params, {in.width, in.height}, in.format == PF_GREY8);
    // With an alpha channel, rounding down makes a bicubic pixel at row -0.5 take row -1 as its
    // base, where truncation would take row 0.
    const Sampling sampling = {
        .interpolation = params.interpolation,
        .fill = {params.fillColor, params.transparentFill},
        .clampToOutputPosition = params.clampToOutputPosition,
        .edgeMode = EdgeModeFor(params.blendEdgesWithFill, params.clampToOutputPosition),
        .perChannel = lens.IsPerChannel(),
        .rounding = SampleRounding::Down,
    };
    const Warp warp(in, out, in.width, sampling);
    const auto correctShare = [&](KRTCore::RowShare& share) {
        // Each share needs a buffer of its own, since shares may run at the same time. ReadMapRow
        // has to come before WriteRow, whose mapping reads the buffer for that same row.
        std::vector<float> mapRow;
        const auto map = [&](PixelRun& run) { lens.Map(mapRow, run); };
        for (const int y : share) {
            lens.ReadMapRow(y, mapRow);
            warp.WriteRow(y, map, retouch);
        }
    };
    return KRTCore::ForEachShare(warp.RowsOf(0, in.height), correctShare,
                                 params.progress.EachRow(in.height, 1));
}

/// Removes fringes too when there is an edge map.
CDIBPtr Correct(const CDIBPtr& source, const CDistortionCorrectionParams& params, const CDIBPtr& edgeMap)
{
    return RenderBits(source, TargetCovering(source, params), [&](const CDIBBits& in, const CDIBBits& out) {
        if (!edgeMap)
            return CorrectRows(in, out, params, {});

        const std::optional<CDIBBits> edges = edgeMap->LockBits();
        if (!edges)
            return false;
        const FringeRemoval fringes(params, in.format, *edges);
        // The retouch holds fringes by reference, so fringes and edges must live until CorrectRows
        // has returned.
        return CorrectRows(in, out, params, [&](const PixelRun& run) { fringes.Retouch(out, run); });
    });
}

} // namespace

bool CDistortionCorrection::AnalyzeFringes(const CDIBPtr& source, Size key, const Rect& area, float radius)
{
    constexpr float kSameRadius = 0.00001F;
    // Size, key and area must match exactly, but the radius only to within the tolerance, as it is
    // a computed float.
    if (m_edgeMap && m_edgeMap->GetSize() == source->GetSize() && m_edgeKey == key && m_edgeArea == area &&
        std::abs(m_edgeRadius - radius) < kSameRadius)
        return true;

    const CEdgeDetectParams detection;
    const CDIBPtr edges = ConvertDIB(CEdgeDetect().Run(source, &detection), PF_GREY8);
    if (!edges)
        return false;
    const CGaussianBlurParams blur({.radius = radius});
    m_edgeMap = CGaussianBlur().Run(edges, &blur);
    if (!m_edgeMap)
        return false;

    // The key is stored only once the new map exists. When edge detection fails, the old map and
    // its key still belong together; when the blur fails, the map is empty and the next call
    // starts afresh.
    m_edgeKey = key;
    m_edgeArea = area;
    m_edgeRadius = radius;
    return true;
}

CDIBPtr CDistortionCorrection::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = Accept<CDistortionCorrectionParams>(*this, source, params);
    if (!settings)
        return {};
    if (CorrectsNothing(*settings))
        return CloneDIB(source);
    // Tested after the plain copy, so a canvas without pixels gives no result only when there is
    // something to correct.
    if (settings->hasCanvas && (settings->canvasSize.width < 1 || settings->canvasSize.height < 1))
        return {};
    if (settings->fringeStrength <= 0 || source->HasGreyPalette())
        return Correct(source, *settings, nullptr);

    const Rect area =
        settings->hasCanvas ? settings->sourcePlacement : Rect{0, 0, source->GetWidth(), source->GetHeight()};
    // CanServe comes first, which spares the edge detection and blur for settings or formats that
    // it refuses. Either failure gives an empty result, not a picture with its fringes left in.
    if (!FringeRemoval::CanServe(*settings, source->GetFormat()) ||
        !AnalyzeFringes(source, settings->canvasSize, area, FringeRadiusOf(*settings)))
        return {};
    return Correct(source, *settings, m_edgeMap);
}
