/*
 * Resizes a bitmap by one of several routes, which RunBasic tries in order: a nearest-pixel pass
 * for 8-bit grey, the graphics card for sources with alpha, the high-quality method for results
 * that are large enough, and otherwise the kernels. The first two return a bitmap of their own,
 * while the others write into the one from MakeTarget. The overrides below read the same settings,
 * so the formats and the alpha handling they report depend on the method.
 */
#include "Common/PImage/filters/resample/CResample.h"

#include "Common/PImage/core/DebugTrace.h"
#include "Common/PImage/direct2d/Direct2DEffects.h"
#include "Common/PImage/filters/resample/HighQualityResampler.h"
#include "Common/PImage/filters/resample/KernelResampler.h"
#include "Common/PImage/filters/resample/NearestResampler.h"
#include "Common/PImage/framework/FilterFrame.h"
#include "develop/vocabulary/FeatureSwitches.h"

#include <climits>

namespace {

constexpr int kThreadCap = 2;
constexpr std::int64_t kMostTargetBytes = INT_MAX;

bool IsHighQuality(const CFilterParams* params)
{
    const auto* settings = ParamsAs<CResampleParams>(params);
    return settings && settings->method == ResampleMethod::HighQuality;
}

CDIBPtr IP_HighQualityCubicOnGPU(const CDIBPtr& source, Size size)
{
    CDIBPtr result = ApplyHighQualityScaleEffect(source, size);
    if (!result) {
        DebugTrace(
            "IP_HighQualityCubicOnGPU resampling failed to resize a %d x %d, %d bit image to %d x %d\n",
            source->GetWidth(), source->GetHeight(), source->GetBitsPerPixel(), size.width, size.height);
    }
    return result;
}

/// Weights and windows take memory for every column and row of the source. For a thread of a picture, which
/// a few hundred bytes of a document can claim to be, that would be gigabytes.
bool IsTooSlender(const CDIB& source)
{
    // At 128 bytes a line, up to 524,288 columns or rows stay within 64 MiB and pass whatever the
    // picture holds. A source of 1 x 1,000,000 with a stride of 4 has 4,000,000 bytes but is
    // reckoned at 128,000,000, so it is refused.
    constexpr std::int64_t kBytesPerLine = 128;
    constexpr std::int64_t kAffordableBytes = 64 << 20;
    const std::int64_t pictureBytes = std::int64_t{source.GetStride()} * source.GetHeight();
    return kBytesPerLine * std::max(source.GetWidth(), source.GetHeight()) >
           std::max(pictureBytes, kAffordableBytes);
}

CDIBPtr MakeTarget(const CDIBPtr& source, const CResampleParams& params, Size size)
{
    const PixelFormat format = source->GetFormat();
    if (!CResample::kTraits.formats.Contains(format) && format != PF_GREY16)
        return {};
    // Comparing pixel counts avoids a product in bytes that could overflow 64 bits. At 24 bits the
    // limit is 2147483647 / 3 = 715827882 pixels. The format test has to come first, since a depth
    // below 8 bits would make the divisor zero.
    if (std::int64_t{size.width} * size.height > kMostTargetBytes / (source->GetBitsPerPixel() / 8))
        return {};
    if (params.destination)
        return params.destination->GetFormat() == format ? DestinationOrNew(source, params, size) : nullptr;

    // Grey pixels are filtered as levels, whatever the source's palette makes of them.
    const std::vector<RgbQuad> ramp = GreyRamp(256);
    DIBShape shape = source->GetShape(size);
    // The palette keeps its length and only its colours change. It is a view into `ramp`, which
    // must therefore live until NewDIB has returned.
    if (format == PF_GREY8)
        shape.palette = PaletteView(ramp).first(shape.palette.size());
    return NewDIB(shape);
}

} // namespace

CResample::CResample() : CImageFilter(kTraits)
{
    SetThreadCap(kThreadCap);
}

CDIBPtr CResample::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CResampleParams>(params);
    if (!source || !settings || settings->width < 1 || settings->height < 1)
        return {};

    const Size size = {settings->width, settings->height};
    // Neither this route nor the next is given the caller's destination, and neither is subject to
    // the limits of IsTooSlender and MakeTarget.
    if (settings->method == ResampleMethod::NearestGrey && source->GetFormat() == PF_GREY8)
        return Resample::ResampleNearestGrey(source, size, settings->progress);
    if (settings->method == ResampleMethod::GraphicsCard && source->HasAlpha()) {
        // A failure on the graphics card is not final: the kernels then do the work.
        if (CDIBPtr result = IP_HighQualityCubicOnGPU(source, size))
            return result;
    }

    const CDIBPtr target = IsTooSlender(*source) ? nullptr : MakeTarget(source, *settings, size);
    if (!target)
        return {};
    if (IsHighQuality(settings) && Resample::IsLargeEnoughForHighQuality(size))
        return Resample::ResampleHighQuality(source, target, *settings);
    return Resample::ResampleWithKernel(source, target, *settings);
}

bool CResample::IsFormatSupported(PixelFormat format, const CFilterParams* params) const
{
    // The edge pass of this method is instantiated for Bgr24 and Rgba64 alone.
    if (IsHighQuality(params) && (format == PF_GREY8 || format == PF_BGRA32))
        return false;
    return CImageFilter::IsFormatSupported(format, params);
}

bool CResample::HandlesAlpha(const CFilterParams* params) const
{
    return !IsHighQuality(params);
}

Size CResample::GetOutputSize(const CDIBPtr& /*source*/, const CFilterParams* params) const
{
    // This is the requested size, even when the record has a destination.
    const auto* settings = ParamsAs<CResampleParams>(params);
    return settings ? Size{settings->width, settings->height} : Size{};
}

int CResample::GetThreadCount() const
{
    // A cap of 8 still gives 2 threads; only a cap of 1 changes the answer.
    return GetThreadCap() == 1 ? 1 : kThreadCap;
}

CDIBPtr CResample::ConvertToSupportedFormat(const CDIBPtr& source, const CFilterParams* params) const
{
    // With the switch on, BGR24 is the only format offered to the conversion.
    if (IsHighQuality(params) && FeatureSwitches[kSwitchConvertToBgr24])
        return ConvertToCheapest(source, {PF_BGR24});
    return CImageFilter::ConvertToSupportedFormat(source, params);
}

CDIBPtr ResizeDIB(const CDIBPtr& source, Size size)
{
    const CResampleParams params({.width = size.width, .height = size.height});
    return CResample().Run(source, &params);
}
