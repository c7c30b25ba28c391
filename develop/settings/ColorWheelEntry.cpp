/*
 * Compares lists of wheel entries pairwise, so lists of different lengths are unequal.
 */
#include "develop/settings/ColorWheelEntry.h"

#include "develop/settings/Comparisons.h"

#include <algorithm>

namespace {

bool EntriesEqual(const ColorWheelEntry& a, const ColorWheelEntry& b)
{
    using P = ColorWheelEntry;
    // The first two values may differ by less than 0.001: 0.5 matches 0.5005 but not 0.502.
    return WithinTolerance(a.value1, b.value1, kPointTolerance) &&
           WithinTolerance(a.value2, b.value2, kPointTolerance) &&
           FieldsMatch(a, b, &P::ints, &P::value9, &P::value10);
}

} // namespace

bool ColorWheelEntryListsEqual(std::span<const ColorWheelEntry> a, std::span<const ColorWheelEntry> b)
{
    return std::ranges::equal(a, b, EntriesEqual);
}
