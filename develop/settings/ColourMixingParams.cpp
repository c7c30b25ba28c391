/*
 * Compares the colour mixing adjustments and resets the colour wheel. Each comparison starts with
 * the enabled flag and revision, then looks at a chosen part of the record, so equal records may
 * still differ elsewhere.
 */
#include "develop/settings/ColourMixingParams.h"

#include "develop/settings/Comparisons.h"

#include <algorithm>

bool CDevelopAdvancedHSLParams::IsEqual(const CDevelopAdvancedHSLParams& other) const
{
    using P = CDevelopAdvancedHSLParams;
    // Because of the wildcard, equality does not carry over: index 3 equals -1 and -1 equals 5,
    // yet 3 does not equal 5.
    return HasSameState(other) && (index == other.index || index == kAnyIndex || other.index == kAnyIndex) &&
           FieldsMatch(*this, other, &P::bands, &P::value14, &P::value15, &P::value16) &&
           std::ranges::equal(curves, other.curves, &PointCurve::IsEqual);
}

bool CDevelopAdvancedBlackAndWhiteParams::IsEqual(const CDevelopAdvancedBlackAndWhiteParams& other) const
{
    using P = CDevelopAdvancedBlackAndWhiteParams;
    return HasSameState(other) && FieldsMatch(*this, other, &P::bands, &P::value4, &P::value5);
}

void CDevelopColorWheelParams::Reset()
{
    // The enabled flag and the processor are left alone, so the wheel's entries survive.
    revision = kCurrentRevision;
    value2 = kDefaultValue2;
    value3 = 0;
}

bool CDevelopColorWheelParams::IsEqual(const CDevelopColorWheelParams& other) const
{
    return HasSameState(other) && value3 == other.value3 &&
           ColorWheelEntryListsEqual(processor.entries, other.processor.entries);
}

bool CDevelopToneWheelParams::IsEqual(const CDevelopToneWheelParams& other) const
{
    // The triples are floats compared exactly, without the tolerance that the colour wheel's
    // entries get.
    return HasSameState(other) && processor.triples == other.processor.triples;
}

bool CDevelopSkinTuneParams::IsEqual(const CDevelopSkinTuneParams& other) const
{
    using P = CDevelopSkinTuneParams;
    return HasSameState(other) && FieldsMatch(*this, other, &P::value1, &P::value2, &P::value3);
}

bool CDevelopSplitToneParams::IsEqual(const CDevelopSplitToneParams& other) const
{
    return HasSameState(other) && values == other.values;
}
