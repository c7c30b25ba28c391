/*
 * Blurs a picture by one of two routes. BGRA32, and RGBA64 with useGpu set, go to the Direct2D
 * effect; other pictures go through blur::RunPasses on the processor. For those, BlurTent and
 * BlurTriangle only turn the radius into a LineKernel, and RunBasic copies the alpha channel once
 * the colour is done.
 */
#include "Common/PImage/filters/blur/CGaussianBlur.h"

#include "Common/PImage/core/Alpha.h"
#include "Common/PImage/core/Render.h"
#include "Common/PImage/direct2d/Direct2DEffects.h"
#include "Common/PImage/filters/blur/BlurPasses.h"
#include "develop/vocabulary/FeatureSwitches.h"

#include <cmath>

namespace {

constexpr float kReachPerRadius = 0.75F;

/// Beyond this, single precision loses 16-bit samples in the tent's sums: a flat line is off by more than
/// an 8-bit level, and in the end by half the scale.
constexpr float kLargestSingleRadius16 = 4096.0F;

blur::Arithmetic TentArithmetic(const CDIBBits& in, const CDIBBits& out, float radius)
{
    if ((in.format == PF_GREY16 || in.format == PF_RGBA64) && radius > kLargestSingleRadius16)
        return blur::Arithmetic::DoubleRounded;

    // Only contiguous colour is rounded. Evening that out would shift every other result by half a level.
    const bool colour = in.format == PF_BGR24 || in.format == PF_RGBA64;
    return colour && !in.chunks && !out.chunks ? blur::Arithmetic::SingleRounded
                                               : blur::Arithmetic::SingleTruncated;
}

} // namespace

CDIBPtr CGaussianBlur::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CGaussianBlurParams>(params);
    // Negating the comparison also turns away a radius that is not a number, which `radius < 0`
    // would let through.
    if (!source || !settings || !(settings->radius >= 0))
        return {};

    const PixelFormat format = source->GetFormat();
    // Stands before the check against kLargestRadius, so that limit binds the processor route
    // alone.
    if (format == PF_BGRA32 || (format == PF_RGBA64 && settings->useGpu))
        return ApplyGaussianBlurEffect(source, settings->radius);
    if (settings->radius > kLargestRadius)
        return {};

    CDIBPtr result = RenderBits(source, NewDIBLike(source), [&](const CDIBBits& in, const CDIBBits& out) {
        if (source->HasGreyPalette() && (in.chunks || out.chunks))
            return false;
        return settings->kernel == BlurKernel::Tent ? BlurTent(in, out, *settings)
                                                    : BlurTriangle(in, out, *settings);
    });
    return !source->HasAlpha() || CopyAlphaChannel(source, result) ? result : nullptr;
}

CDIBPtr CGaussianBlur::ConvertToSupportedFormat(const CDIBPtr& source, const CFilterParams* params) const
{
    // With the switch on, a BGRA32 source is offered as BGR24, which RunBasic blurs on the
    // processor instead of sending it to the effect.
    if (source && source->GetFormat() == PF_BGRA32 && FeatureSwitches[kSwitchConvertToBgr24])
        return ConvertToCheapest(source, {PF_BGR24});
    return CImageFilter::ConvertToSupportedFormat(source, params);
}

bool CGaussianBlur::BlurTent(const CDIBBits& in, const CDIBBits& out, const CGaussianBlurParams& params)
{
    // The 1 under the root keeps the peak at 1 or more. Radius 0 gives halfWidth 1 and fraction 0,
    // so only the centre tap weighs and the picture is unchanged. Radius 4 gives sqrt(9 + 1) =
    // 3.162, so halfWidth 3, fraction 0.162 and weights falling from 3.162 to 0.162.
    const float peak = std::sqrt(params.radius * params.radius * (kReachPerRadius * kReachPerRadius) + 1.0F);
    const int halfWidth = KRTCore::Floor(peak);
    const blur::LineKernel kernel = {.halfWidth = halfWidth,
                                     .fraction = peak - static_cast<float>(halfWidth),
                                     .renormalise = params.renormaliseEdges,
                                     .arithmetic = TentArithmetic(in, out, params.radius)};
    return blur::RunPasses(in, out, kernel, params.progress);
}

// Whole weights keep the sums exact in double precision. Radius 4 gives 3.5, truncated to 3, plus
// 1: halfWidth 4 and weights 4, 3, 2, 1, 0 from the centre outwards.
bool CGaussianBlur::BlurTriangle(const CDIBBits& in, const CDIBBits& out, const CGaussianBlurParams& params)
{
    // A tent whose outermost taps weigh nothing.
    const blur::LineKernel kernel = {.halfWidth =
                                         KRTCore::Truncate(kReachPerRadius * params.radius + 0.5F) + 1,
                                     .fraction = 0,
                                     .renormalise = params.renormaliseEdges,
                                     .arithmetic = blur::Arithmetic::DoubleRounded};
    return blur::RunPasses(in, out, kernel, params.progress);
}
