#pragma once

#include "Common/PImage/framework/CImageFilter.h"
#include "develop/settings/NoiseLevelSettings.h"

struct PyramidNoiseRemovalSettings {
    double imageScale = 1.0; ///< The source's size relative to the picture that the levels are meant for.
    double luminanceStrength = 1.0;   ///< Multiplies the luminance levels' thresholds and range scales.
    double colorStrength = 1.0;       ///< The same for the colour levels, and their iterations too.
    double detailFactor = 1.0;        ///< Multiplies the luminance levels' blend and median weights.
    NoiseLevels luminanceLevels = {}; ///< For grey pictures and Y, finest first.
    NoiseLevels colorLevels = {};     ///< For Cb and Cr.

    bool operator==(const PyramidNoiseRemovalSettings&) const = default;
};
using CPyramidNoiseRemovalParams = FilterParams<PyramidNoiseRemovalSettings>;

/// Removes noise of every grain size, level by level in a Laplacian pyramid. The source must be at least 9
/// pixels wide and high; below an eighth of full size it is returned as it is. Without automatic conversion
/// the filter also takes 64-bit colour, 8-bit and 16-bit grey, and 8-bit indices. A level that asks for more
/// than 256 passes of the range filter fails the run.
class CPyramidNoiseRemoval final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::PyramidNoiseRemoval,
        .nameStringId = 8159,
    };

    CPyramidNoiseRemoval() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
