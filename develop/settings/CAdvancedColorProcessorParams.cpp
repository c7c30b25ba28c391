/*
 * Compares and clones the processor's settings. The type check comes first, because the field
 * comparisons dereference its result.
 */
#include "develop/settings/CAdvancedColorProcessorParams.h"

#include "develop/settings/Comparisons.h"

bool CAdvancedColorProcessorParams::IsEqual(const CFilterParams* other) const
{
    using P = CAdvancedColorProcessorParams;
    const P* theirs = ParamsAs<P>(other);
    // FieldsMatch is tolerant of double fields only, so these floats must match exactly, while the
    // entries are compared by their own rule.
    return theirs && CFilterParams::IsEqual(other) && ColorWheelEntryListsEqual(entries, theirs->entries) &&
           FieldsMatch(*this, *theirs, &P::value1, &P::value2, &P::value3, &P::value4, &P::intLists,
                       &P::floatLists, &P::triples, &P::value18, &P::value19, &P::value20, &P::value21,
                       &P::value22, &P::value23, &P::value24, &P::value25);
}

std::unique_ptr<CFilterParams> CAdvancedColorProcessorParams::Clone() const
{
    return std::make_unique<CAdvancedColorProcessorParams>(*this);
}
