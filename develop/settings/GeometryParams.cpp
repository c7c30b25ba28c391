/*
 * Decides whether two crop, rotation or perspective settings count as equal, stopping at the first
 * difference.
 */
#include "develop/settings/GeometryParams.h"

#include "develop/settings/Comparisons.h"

bool CDevelopCropParams::IsEqual(const CDevelopCropParams& other) const
{
    using P = CDevelopCropParams;
    // The switches have already matched when switch7 is read alone, so it speaks for both sides:
    // with it on, value9 may be 0 and 5.
    return HasSameState(other) && ListsNearlyEqual(rectangle, other.rectangle) &&
           FieldsMatch(*this, other, &P::value1, &P::value6, &P::switch7, &P::value8) &&
           (switch7 || FieldsMatch(*this, other, &P::value9, &P::value10));
}

bool CDevelopRotationParams::IsEqual(const CDevelopRotationParams& other) const
{
    using P = CDevelopRotationParams;
    return HasSameState(other) && FieldsMatch(*this, other, &P::value1, &P::value2);
}

bool CDevelopPerspectiveParams::IsEqual(const CDevelopPerspectiveParams& other) const
{
    return HasSameState(other) && values == other.values;
}
