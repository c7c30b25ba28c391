/*
 * Compares red-eye and clone-heal settings.
 */
#include "develop/settings/RetouchParams.h"

bool CDevelopRedEyeParams::IsEqual(const CDevelopRedEyeParams& other) const
{
    return HasSameState(other) && PointListsEqual(points, other.points) && firstValues == other.firstValues &&
           secondValues == other.secondValues;
}

bool CDevelopCloneHealParams::IsEqual(const CDevelopCloneHealParams& other) const
{
    // Reads the flag directly instead of calling HasSameState, so a different revision alone
    // changes nothing.
    return enabled == other.enabled && StringListsEqual(strings, other.strings);
}
