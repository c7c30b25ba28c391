/*
 * Builds two Direct2D effects, a resize and a blur, and hands each to ApplyDirect2DEffect as a
 * builder callback. The public functions settle the size of the result. The builder gets the
 * wrapper and the source bitmap, creates the effect on that wrapper's context, sets its properties
 * and binds the bitmap as its input.
 */
#include "Common/PImage/direct2d/Direct2DEffects.h"

#include "Common/PImage/core/CDIB.h"
#include "Common/PImage/direct2d/Direct2DContextWrapper.h"

namespace {

// MinGW's headers have no names for the Scale effect's properties.
constexpr UINT32 kScaleFactors = 0;
constexpr UINT32 kScaleInterpolation = 2;
constexpr UINT32 kScaleBorder = 3;
constexpr UINT32 kHighQualityCubic = D2D1_INTERPOLATION_MODE_DEFINITION_HIGH_QUALITY_CUBIC;

// A radius of 6 gives a deviation of 2.
constexpr float kDeviationPerRadius = 1.0F / 3;

// Both effects use hard borders. A soft one would fade the picture's edges into transparency.

ComPtr<ID2D1Effect> MakeHighQualityScaleEffect(CDirect2DContextWrapper& wrapper, ID2D1Bitmap1* input,
                                               Size from, Size to)
{
    ComPtr<ID2D1Effect> effect;
    if (FAILED(wrapper.GetDeviceContext()->CreateEffect(CLSID_D2D1Scale, &effect)))
        return nullptr;
    // The casts come before the division, since whole numbers would cut 100 / 400 to 0 instead of
    // 0.25.
    const auto ratio = [](int a, int b) { return static_cast<float>(a) / static_cast<float>(b); };
    effect->SetValue(kScaleFactors,
                     D2D_VECTOR_2F{ratio(to.width, from.width), ratio(to.height, from.height)});
    effect->SetValue(kScaleBorder, D2D1_BORDER_MODE_HARD);
    effect->SetValue(kScaleInterpolation, kHighQualityCubic);
    effect->SetInput(0, input, TRUE);
    return effect;
}

ComPtr<ID2D1Effect> MakeGaussianBlurEffect(CDirect2DContextWrapper& wrapper, ID2D1Bitmap1* input,
                                           float radius)
{
    ComPtr<ID2D1Effect> effect;
    if (wrapper.GetDeviceContext()->CreateEffect(CLSID_D2D1GaussianBlur, &effect) != S_OK)
        return nullptr;
    effect->SetValue(D2D1_GAUSSIANBLUR_PROP_STANDARD_DEVIATION, radius * kDeviationPerRadius);
    effect->SetValue(D2D1_GAUSSIANBLUR_PROP_BORDER_MODE, D2D1_BORDER_MODE_HARD);
    effect->SetInput(0, input, TRUE);
    return effect;
}

} // namespace

CDIBPtr ApplyHighQualityScaleEffect(const CDIBPtr& source, Size size)
{
    // The builder refers to this call's own parameters, so it must not be kept after the call.
    return ApplyDirect2DEffect(source, size, [&](CDirect2DContextWrapper& wrapper, ID2D1Bitmap1* input) {
        return MakeHighQualityScaleEffect(wrapper, input, source->GetSize(), size);
    });
}

CDIBPtr ApplyGaussianBlurEffect(const CDIBPtr& source, float radius)
{
    // The size is read before ApplyDirect2DEffect is entered, so an empty source has to be turned
    // away here.
    if (!source)
        return {};
    return ApplyDirect2DEffect(source, source->GetSize(),
                               [=](CDirect2DContextWrapper& wrapper, ID2D1Bitmap1* input) {
                                   return MakeGaussianBlurEffect(wrapper, input, radius);
                               });
}
