/*
 * Compares the colour profile, lookup table and cross process settings, each after its enabled
 * flag and revision.
 */
#include "develop/settings/ColourLookParams.h"

#include "develop/settings/Comparisons.h"
#include "platform/Collation.h"

namespace {

CDevelopColorProfileParams::Name Terminated(CDevelopColorProfileParams::Name name)
{
    // The name is taken by value, so the caller's record stays as it was, and a full array still
    // ends in a terminator.
    name.back() = u'\0';
    return name;
}

} // namespace

bool CDevelopColorProfileParams::IsEqual(const CDevelopColorProfileParams& other) const
{
    // Both temporary copies live until the whole expression ends, so the pointers stay valid
    // during the call.
    return HasSameState(other) &&
           Platform::CollateEqual(Terminated(other.profileName).data(), Terminated(profileName).data());
}

bool CDevelopLUTParams::IsEqual(const CDevelopLUTParams& other) const
{
    using P = CDevelopLUTParams;
    // The table values are left out of FieldsMatch, which would compare a vector exactly.
    return HasSameState(other) &&
           FieldsMatch(*this, other, &P::value1, &P::value2, &P::value3, &P::tableName, &P::value6,
                       &P::value7) &&
           ListsNearlyEqual(tableValues, other.tableValues);
}

bool CDevelopCrossProcessParams::IsEqual(const CDevelopCrossProcessParams& other) const
{
    using P = CDevelopCrossProcessParams;
    return HasSameState(other) &&
           FieldsMatch(*this, other, &P::value1, &P::value2, &P::value3, &P::value4, &P::value5, &P::value6,
                       &P::value7, &P::value8, &P::value9, &P::value10, &P::value11, &P::value12, &P::colour,
                       &P::value14, &P::value15, &P::value16, &P::value17);
}
