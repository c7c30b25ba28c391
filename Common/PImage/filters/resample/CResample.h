#pragma once

#include "Common/PImage/filters/resample/ResampleMethod.h"
#include "Common/PImage/framework/CImageFilter.h"

struct ResampleSettings {
    int width = 0; ///< Of the result, unless there is a destination: then that gives the size.
    int height = 0;
    ResampleMethod method = ResampleMethod::Lanczos3;
    float sharpness = 0.0F;    ///< Of the high-quality method, 0 to 1.5.
    bool colourWindow = false; ///< The high-quality method sharpens one range of warm colours less readily.
    bool useVectorUnit = true; ///< The kernels sum 64-bit pixels in single precision rather than exactly.

    bool operator==(const ResampleSettings&) const = default;
};
using CResampleParams = FilterParams<ResampleSettings>;

/// Gives a bitmap a new width and height.
class CResample final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::Resample,
        .nameStringId = 8162,
        .formats = {PF_GREY8, PF_BGR24, PF_BGRA32, PF_RGBA64},
        .alphaHandling = AlphaHandling::FilterPlane,
    };

    CResample();

    /// The kernels take 16-bit grey as well.
    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;

    [[nodiscard]] bool IsFormatSupported(PixelFormat format, const CFilterParams* params) const override;
    [[nodiscard]] bool HandlesAlpha(const CFilterParams* params) const override;
    [[nodiscard]] Size GetOutputSize(const CDIBPtr& source, const CFilterParams* params) const override;
    [[nodiscard]] int GetThreadCount() const override;
    [[nodiscard]] CDIBPtr ConvertToSupportedFormat(const CDIBPtr& source,
                                                   const CFilterParams* params) const override;
};

/// The source at another size, by the Lanczos-3 kernel. Empty on failure.
[[nodiscard]] CDIBPtr ResizeDIB(const CDIBPtr& source, Size size);
