/*
 * Takes a filter from a source of any format to a finished result, and gives the default answers
 * that filters may override. Run turns null arguments and exceptions into an empty pointer.
 * RunUnguarded converts the source if need be, chooses between bands and a single pass, converts
 * back and then restores the alpha. The caches belong to the object, so a pass over the alpha
 * plane has to empty them before and after.
 */
#include "Common/PImage/framework/CImageFilter.h"

#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/Alpha.h"
#include "Common/PImage/core/CDIB.h"
#include "Common/PImage/core/ConvertDIB.h"
#include "Common/PImage/framework/FilterBands.h"

#include <climits>

CDIBPtr CImageFilter::Run(const CDIBPtr& source, const CFilterParams* params) noexcept
{
    try {
        return source && params ? RunUnguarded(source, *params) : nullptr;
    } catch (...) {
        return {};
    }
}

CDIBPtr CImageFilter::RunUnguarded(const CDIBPtr& source, const CFilterParams& params)
{
    const bool converted = params.autoConvert && !IsFormatSupported(source->GetFormat(), &params);
    CDIBPtr working = converted ? ConvertToSupportedFormat(source, &params) : source;
    if (!working)
        return {};

    // The alpha needs restoring when the conversion dropped it or the filter does not handle it. A
    // BGRA32 source for a filter of BGR24 alone is such a case, and is then not cut into bands
    // here.
    const bool separatesAlpha = source->HasAlpha() && (!working->HasAlpha() || !HandlesAlpha(&params));
    CDIBPtr result = !separatesAlpha && ShouldRunInBands(*this, working->GetHeight(), params)
                         ? RunInBands(*this, working, params)
                         : RunSinglePass(source, working, params);
    // Lets go of a converted copy before the conversion back makes another bitmap.
    working.reset();

    if (converted)
        result = ConvertDIB(result, source->GetFormat());
    // The alpha goes in last, once a converted result has the source's format again.
    if (!result || (separatesAlpha && !RestoreAlpha(source, result, &params)))
        return {};
    result->AddFlags(source->GetFlags());
    return result;
}

CDIBPtr CImageFilter::RunSinglePass(const CDIBPtr& source, const CDIBPtr& working,
                                    const CFilterParams& params)
{
    // The accelerated way gets the source unconverted, whereas RunBasic gets the supported format.
    // Unless fallBack is set, even an empty answer is final.
    if (CanRunAccelerated(&params)) {
        bool fallBack = false;
        CDIBPtr result = RunAccelerated(source, &params, fallBack);
        if (!fallBack)
            return result;
    }
    return RunBasic(working, &params);
}

bool CImageFilter::CanRunAccelerated(const CFilterParams* /*params*/) const
{
    return false;
}

CDIBPtr CImageFilter::RunAccelerated(const CDIBPtr& /*source*/, const CFilterParams* /*params*/,
                                     bool& /*fallBack*/)
{
    return {};
}

bool CImageFilter::IsFormatSupported(PixelFormat format, const CFilterParams* /*params*/) const
{
    return m_traits.formats.Contains(format);
}

bool CImageFilter::HandlesAlpha(const CFilterParams* params) const
{
    // Where the traits leave it open, support for either format with alpha decides, and an
    // overridden IsFormatSupported counts here too.
    return m_traits.handlesAlpha.value_or(IsFormatSupported(PF_BGRA32, params) ||
                                          IsFormatSupported(PF_RGBA64, params));
}

Size CImageFilter::GetOutputSize(const CDIBPtr& source, const CFilterParams* /*params*/) const
{
    return source ? source->GetSize() : Size{};
}

bool CImageFilter::CanRunInBands(const CFilterParams* /*params*/) const
{
    return m_traits.banding != Banding::None;
}

int CImageFilter::GetBandOverlap(int /*height*/, const CFilterParams* /*params*/) const
{
    return m_traits.bandOverlap;
}

int CImageFilter::GetThreadCount() const
{
    const int available = KRTCore::AvailableThreads();
    // The cap can only lower the count: of 8 available threads, a cap of 4 gives 4 and a cap of 16
    // still gives 8.
    return m_threadCap == kNoThreadCap ? available : std::min(available, m_threadCap);
}

CDIBPtr CImageFilter::ConvertToSupportedFormat(const CDIBPtr& source, const CFilterParams* /*params*/) const
{
    return ConvertToCheapest(source, m_traits.formats);
}

bool CImageFilter::RestoreAlpha(const CDIBPtr& source, const CDIBPtr& result, const CFilterParams* params)
{
    switch (m_traits.alphaHandling) {
    case AlphaHandling::CopyFromSource:
        // When the result is the source bitmap itself, there is nothing to copy from.
        return result == source || CopyAlphaChannel(source, result);
    case AlphaHandling::FilterPlane:
        return FilterAlphaPlane(source, result, params);
    case AlphaHandling::Opaque:
        return SetAlphaOpaque(result);
    }
    return true;
}

bool CImageFilter::FilterAlphaPlane(const CDIBPtr& source, const CDIBPtr& result, const CFilterParams* params)
{
    CDIBPtr plane = ExtractAlphaChannel(source);
    if (plane && !IsFormatSupported(plane->GetFormat(), params))
        plane = ConvertToSupportedFormat(plane, params);
    if (!plane || !result || !params)
        return false;

    // The caller's destination is for the colours, and what is cached of them is of no use for the plane.
    const std::unique_ptr<CFilterParams> planeParams = params->Clone();
    planeParams->destination.reset();
    EnableCaching(false);
    plane = RunBasic(plane, planeParams.get());
    // Nothing cached of the plane may outlive its run. Caching stays off afterwards, until someone
    // turns it on again.
    EnableCaching(false);

    // A filter that ran on a converted plane may answer in colour, but the mask has to be grey, at
    // the result's depth per channel.
    if (plane && !plane->HasGreyPalette())
        plane = ConvertDIB(plane, result->Is16BitPerChannel() ? PF_GREY16 : PF_GREY8);
    return SetAlphaFromMask(plane, result);
}

void CImageFilter::EnableCaching(bool enable)
{
    if (!enable)
        ClearCaches();
    m_caching = enable;
}

void CImageFilter::ClearCaches()
{
    m_blurCache = {};
    m_hslCache = {};
}

CDIBPtr ConvertToCheapest(const CDIBPtr& source, const FormatList& formats)
{
    if (!source)
        return {};

    PixelFormat cheapest = PF_NONE;
    int lowestCost = INT_MAX;
    for (const PixelFormat format : formats) {
        const int cost = FormatConversionCost(source->GetFormat(), format);
        // A negative cost rules a format out. Costs of 3, -1 and 3 pick the third format, as a tie
        // goes to the later one.
        if (cost >= 0 && cost <= lowestCost) {
            cheapest = format;
            lowestCost = cost;
        }
    }
    return cheapest == PF_NONE ? nullptr : ConvertDIB(source, cheapest);
}
