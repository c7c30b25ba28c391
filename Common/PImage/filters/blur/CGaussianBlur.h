#pragma once

#include "Common/PImage/core/CDIBBits.h"
#include "Common/PImage/framework/CImageFilter.h"

struct GaussianBlurSettings {
    float radius = 30.0F; ///< In pixels. The kernel reaches about three quarters of it to either side.
    BlurKernel kernel = BlurKernel::Tent;
    bool renormaliseEdges = true; ///< Leaves out what lies outside, instead of repeating the edge pixels.
    bool useGpu = true;           ///< Sends 64-bit sources to the graphics card.

    bool operator==(const GaussianBlurSettings&) const = default;
};
using CGaussianBlurParams = FilterParams<GaussianBlurSettings>;

/// Blurs in a time that does not depend on the radius.
///
/// 32-bit sources, and 64-bit ones unless `useGpu` is off, are left to the graphics card and fail without
/// one. The processor leaves alpha as it is, and does not take grey sources that are held in chunks.
class CGaussianBlur final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::GaussianBlur,
        .nameStringId = 8152,
        .formats = {PF_BGR24, PF_BGRA32, PF_RGBA64, PF_GREY8, PF_GREY16},
        .alphaHandling = AlphaHandling::FilterPlane,
    };

    /// The processor refuses more. Up to here a double holds the triangle's sums exactly.
    static constexpr float kLargestRadius = 65536.0F;

    CGaussianBlur() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
    [[nodiscard]] CDIBPtr ConvertToSupportedFormat(const CDIBPtr& source,
                                                   const CFilterParams* params) const override;

private:
    static bool BlurTent(const CDIBBits& in, const CDIBBits& out, const CGaussianBlurParams& params);
    static bool BlurTriangle(const CDIBBits& in, const CDIBBits& out, const CGaussianBlurParams& params);
};
