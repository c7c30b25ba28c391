/*
 * Sharpens the luminance of a picture against its blur, then lets an edge mask weigh the outcome
 * if the settings ask for one. RunBasic checks the input and picks the target, SharpenLuminance
 * chooses between the fast pass and the tiled one, and PrepareLuma supplies the latter with planes
 * and blur, reusing those of the previous run where it can.
 */
#include "Common/PImage/filters/sharpen/CUnsharpMask.h"

#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/CDIBFactory.h"
#include "Common/PImage/filters/sharpen/EdgeMix.h"
#include "Common/PImage/filters/sharpen/FastPath.h"
#include "Common/PImage/filters/sharpen/LuminancePass.h"
#include "Common/PImage/filters/sharpen/StageProgress.h"
#include "Common/PImage/filters/sharpen/WorkArea.h"

CDIBPtr CUnsharpMask::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CUnsharpMaskParams>(params);
    if (!source || !settings || !IsFormatSupported(source->GetFormat(), params))
        return {};
    const std::optional<Rect> area = sharpen::FindWorkArea(source->GetSize(), *settings);
    if (!area)
        return {};

    const KRTCore::ThreadCountScope threads(GetThreadCount());
    // In place, the result is the source bitmap itself; otherwise it is a new one of the area's
    // size, which may be smaller than the source.
    CDIBPtr result = sharpen::RunsInPlace(*settings) ? source : NewDIBLike(source, area->GetSize());
    if (!result || !SharpenLuminance(source, *area, result, *settings))
        return {};
    if (!sharpen::UsesEdgeMask(*settings))
        return result;

    const CDIBPtr mask = m_edgeMask.FittedTo(source, *area, *settings);
    return sharpen::ApplyEdgeMask(source, *area, result, mask, *settings) ? result : nullptr;
}

/// Every row got the alpha of its own part of the source when it was written.
bool CUnsharpMask::RestoreAlpha(const CDIBPtr& /*source*/, const CDIBPtr& /*result*/,
                                const CFilterParams* /*params*/)
{
    return true;
}

bool CUnsharpMask::SharpenLuminance(const CDIBPtr& source, const Rect& area, const CDIBPtr& result,
                                    const CUnsharpMaskParams& params)
{
    const bool fast = sharpen::TakesFastPath(source->GetFormat(), params);
    // An empty blur is no failure on the fast path, which is why only the tiled pass below tests
    // for it.
    const CDIBPtr blurred = fast ? nullptr : PrepareLuma(source, params.radius, params.progress);
    const sharpen::LuminanceInput input = {source, m_planes, blurred};

    // A source that is written to becomes another picture, even if the pass stops half way.
    if (result == source)
        ForgetLuma();

    if (fast)
        return sharpen::SharpenFast16(source, result, params);
    return blurred && sharpen::SharpenTiles(input, area, result, params);
}

CDIBPtr CUnsharpMask::PrepareLuma(const CDIBPtr& source, float radius, const KRTCore::Progress& run)
{
    constexpr bool kUseGpu = true;
    const bool grey = source->HasGreyPalette();
    // Compares the bitmap's identity, not its pixels. A source that has died locks to null and so
    // cannot match. A new radius also renews the planes.
    if (m_lumaSource.lock() != source || !IsBlurCached(radius, kUseGpu)) {
        ForgetLuma();
        if (!grey)
            m_planes = SplitIntoPlanes(
                source, sharpen::StageReporter(sharpen::Stage::Planes, run, source->GetHeight()));
        m_lumaSource = source;
    }

    const CDIBPtr luma = grey ? CDIB::MakeContiguous(source) : m_planes.y;
    const KRTCore::Progress progress = sharpen::ProgressOf(sharpen::Stage::Blur, run);
    CDIBPtr blurred = luma ? GetCachedBlurredDIB(radius, BlurKernel::Tent, progress, luma, kUseGpu) : nullptr;
    // A split or blur that failed or was stopped must not pass for a cached one in the next run.
    if (!blurred)
        ForgetLuma();
    return blurred;
}

void CUnsharpMask::ForgetLuma()
{
    // The three go together, since planes or a blur left behind would be matched with the wrong
    // source.
    m_lumaSource.reset();
    m_planes = {};
    ClearCaches();
}
