/*
 * Compares groups of masked adjustments and answers whether a group has work to do and which mask
 * to show. The queries share a ladder of tests on an element: an enabled mask, then also active,
 * then also with its overlay on. Elements are compared pairwise, so their order and number matter.
 */
#include "develop/settings/CSelectiveAdjustmentGroup.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace {

constexpr std::size_t kElementsSearchedForAdjustment = 8;

bool ElementsEqual(const SelectiveAdjustment& a, const SelectiveAdjustment& b)
{
    return a.enabled == b.enabled && a.IsEqual(b) && StringListsEqual(a.names, b.names);
}

bool IsActive(const SelectiveAdjustment& element)
{
    return element.HasEnabledMask() && element.active;
}

bool IsShown(const SelectiveAdjustment& element)
{
    return IsActive(element) && element.overlay;
}

bool Adjusts(const SelectiveAdjustment& element)
{
    return element.HasEnabledMask() && element.CarriesAdjustment();
}

} // namespace

bool CSelectiveAdjustmentGroup::IsEqual(const CSelectiveAdjustmentGroup& other) const
{
    return HasSameState(other) && overlayColour == other.overlayColour &&
           std::ranges::equal(elements, other.elements, ElementsEqual);
}

bool CSelectiveAdjustmentGroup::HasActiveAdjustment() const
{
    if (!enabled || std::ranges::none_of(elements, IsActive))
        return false;

    // On purpose, the adjustment is sought in the leading elements only, and need not be an active one's.
    const auto leading = std::span(elements).first(std::min(elements.size(), kElementsSearchedForAdjustment));
    // In a list of ten, an adjustment on the ninth element is not found here, but an active
    // overlay there still counts.
    return std::ranges::any_of(leading, Adjusts) || std::ranges::any_of(elements, IsShown);
}

int CSelectiveAdjustmentGroup::FindFirstActive() const
{
    const auto shown = std::ranges::find_if(elements, IsShown);
    // Being active is not enough to be found here: the element's overlay must be on too. An empty
    // list gives -1.
    return enabled && shown != elements.end() ? static_cast<int>(shown - elements.begin()) : -1;
}
