/*
 * Compares the sharpening, noise reduction and soft focus settings, and resets noise reduction
 * without losing the reserved part of its levels.
 */
#include "develop/settings/DetailParams.h"

#include "develop/settings/Comparisons.h"

bool CDevelopSharpeningParams::IsEqual(const CDevelopSharpeningParams& other) const
{
    return HasSameState(other) && values == other.values;
}

void CDevelopNoiseReductionParams::Reset()
{
    CDevelopNoiseReductionParams defaults;
    // The current levels must be copied in before InitNoiseLevelDefaults runs; otherwise the final
    // assignment would replace their reserved parts with those of a new record.
    defaults.luminanceLevels = luminanceLevels;
    defaults.colourLevels = colourLevels;
    InitNoiseLevelDefaults(defaults.luminanceLevels, defaults.colourLevels);
    *this = defaults;
}

bool CDevelopNoiseReductionParams::IsEqual(const CDevelopNoiseReductionParams& other) const
{
    using P = CDevelopNoiseReductionParams;
    // The integer value1 must match exactly, while the doubles get the relative tolerance.
    return HasSameState(other) && FieldsMatch(*this, other, &P::value1, &P::value2, &P::value3, &P::value4,
                                              &P::value5, &P::value6, &P::value7, &P::value8);
}

bool CDevelopSoftFocusParams::IsEqual(const CDevelopSoftFocusParams& other) const
{
    return HasSameState(other) && ListsNearlyEqual(values, other.values);
}
