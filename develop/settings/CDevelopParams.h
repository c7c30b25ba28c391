#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/framework/CFilterParams.h"
#include "develop/settings/CSelectiveAdjustmentGroup.h"
#include "develop/settings/ColourLookParams.h"
#include "develop/settings/ColourMixingParams.h"
#include "develop/settings/DetailParams.h"
#include "develop/settings/GeometryParams.h"
#include "develop/settings/LensParams.h"
#include "develop/settings/RetouchParams.h"
#include "develop/settings/ToneParams.h"
#include "develop/settings/Uncopied.h"

#include <array>

/// One complete set of develop adjustments. A copy shares nothing with its source but bitmaps. Comparisons
/// and queries only read, so any number of threads may run them at once.
class CDevelopParams final : public CFilterParams {
public:
    int leadingValue = 0;

    CDevelopExposureParams exposure;
    CDevelopWhiteBalanceParams whiteBalance;
    CDevelopAdvancedHSLParams advancedHsl;
    CDevelopColorWheelParams colourWheel;
    CDevelopToneWheelParams toneWheel;
    CDevelopAdvancedBlackAndWhiteParams blackAndWhite;
    CDevelopColorProfileParams colourProfile;
    CDevelopToneCurveParams firstToneCurve;
    CDevelopToneCurveParams secondToneCurve;
    CDevelopLightingParams lighting;
    CDevelopSharpeningParams sharpening;
    CDevelopNoiseReductionParams noiseReduction;
    CDevelopSkinTuneParams skinTune;
    CDevelopLUTParams lut;
    CDevelopChromaticAberrationParams chromaticAberration;
    CDevelopLensDistortionParams lensDistortion;
    CDevelopRotationParams rotation;
    CDevelopPerspectiveParams perspective;
    CDevelopVignetteParams vignette;
    CDevelopPostCropVignetteParams postCropVignette;
    CDevelopSoftFocusParams softFocus;
    CDevelopCrossProcessParams crossProcess;
    CDevelopCropParams crop;
    CDevelopRedEyeParams redEye;
    CDevelopCloneHealParams cloneHeal;
    CDevelopSplitToneParams splitTone;

    /// Groups 1 to 3 are one set and groups 4 to 6, which the unsharp mask reads, another.
    std::array<CSelectiveAdjustmentGroup, 6> groups;

    Uncopied<0> transientValue; ///< Not compared.

    /// A group by its number, from 1 to 6.
    [[nodiscard]] CSelectiveAdjustmentGroup& Group(int number) { return groups[number - 1]; }
    [[nodiscard]] const CSelectiveAdjustmentGroup& Group(int number) const { return groups[number - 1]; }

    /// Compares the adjustments and not the run options. It is as one-sided as the lighting's rule.
    [[nodiscard]] bool Equals(const CDevelopParams& other) const;

    [[nodiscard]] bool IsEqual(const CFilterParams* other) const override;
    [[nodiscard]] std::unique_ptr<CFilterParams> Clone() const override;

    /// The mask to show over the picture, from the last of the chosen groups that has one; else empty.
    /// When there is a mask and both colours are asked for, they get the overlay colour of group 1, whichever
    /// group supplied the mask.
    [[nodiscard]] CDIBPtr GetSelectiveMask(bool useGroup4, bool useGroup5, bool useGroup6,
                                           Bgr24::Pixel* colour8 = nullptr,
                                           Rgba64::Pixel* colour16 = nullptr) const;
};
