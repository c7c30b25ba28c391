#pragma once

#include "Common/PImage/core/YCbCrPlanes.h"
#include "Common/PImage/filters/sharpen/CUnsharpMaskParams.h"
#include "Common/PImage/filters/sharpen/EdgeMask.h"
#include "Common/PImage/framework/CImageFilter.h"

/// Sharpens by pushing the luminance away from its blur. Masks of the develop settings may vary the amount,
/// their selective area may cut the result to a part of the source, and an edge mask may spare what is flat.
///
/// The object keeps the planes and the blur of its last source, so that another run on that bitmap with the
/// same radius is quick. Whoever changes the bitmap's pixels in between calls EnableCaching(false).
class CUnsharpMask final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::UnsharpMask,
        .formats = {PF_GREY8, PF_GREY16, PF_BGR24, PF_BGRA32, PF_RGBA64},
        .handlesAlpha = false,
    };

    CUnsharpMask() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;

private:
    [[nodiscard]] bool RestoreAlpha(const CDIBPtr& source, const CDIBPtr& result,
                                    const CFilterParams* params) override;

    [[nodiscard]] bool SharpenLuminance(const CDIBPtr& source, const Rect& area, const CDIBPtr& result,
                                        const CUnsharpMaskParams& params);

    /// The blur of the source's luminance, with `m_planes` to match. Empty on failure or cancellation.
    [[nodiscard]] CDIBPtr PrepareLuma(const CDIBPtr& source, float radius, const KRTCore::Progress& run);
    void ForgetLuma();

    std::weak_ptr<CDIB> m_lumaSource; ///< What the planes and the cached blur were made from.
    YCbCrPlanes m_planes;
    sharpen::EdgeMask m_edgeMask;
};
