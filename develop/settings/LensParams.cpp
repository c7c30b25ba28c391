/*
 * Compares the lens settings kind by kind, each test leaving out fields that have no say in the
 * result.
 */
#include "develop/settings/LensParams.h"

#include "develop/settings/Comparisons.h"

bool CDevelopLensDistortionParams::IsEqual(const CDevelopLensDistortionParams& other) const
{
    using P = CDevelopLensDistortionParams;
    // useProfile has matched by the time it is read alone, so two settings with it off are equal
    // even when their profiles differ.
    return HasSameState(other) && FieldsMatch(*this, other, &P::value1, &P::value2, &P::useProfile) &&
           (!useProfile || profile.IsEqual(other.profile));
}

bool CDevelopChromaticAberrationParams::IsEqual(const CDevelopChromaticAberrationParams& other) const
{
    return HasSameState(other) && values == other.values;
}

bool CDevelopVignetteParams::IsEqual(const CDevelopVignetteParams& other) const
{
    return HasSameState(other) && values == other.values;
}

bool CDevelopPostCropVignetteParams::IsEqual(const CDevelopPostCropVignetteParams& other) const
{
    return HasSameState(other) && ListsNearlyEqual(values, other.values);
}
