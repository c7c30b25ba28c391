/*
 * Answers questions about the masks of selective adjustments: the size of the active one in a set
 * of groups, and the list of enabled ones in a single group.
 */
#include "develop/settings/SelectiveMaskQueries.h"

#include "Common/PImage/core/CDIB.h"
#include "develop/settings/CDevelopParams.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

std::span<const CSelectiveAdjustmentGroup> GroupsOf(SelectiveGroupSet set, const CDevelopParams& params)
{
    switch (set) {
    case SelectiveGroupSet::Groups1To3:
        return std::span(params.groups).first<3>();
    case SelectiveGroupSet::Groups4To6:
        return std::span(params.groups).last<3>();
    }
    // Reached for a value that is no enumerator; the empty span makes the size query return no
    // size.
    return {};
}

} // namespace

std::optional<Size> FindActiveSelectiveMaskSize(SelectiveGroupSet set, const CDevelopParams& params)
{
    for (const CSelectiveAdjustmentGroup& group : GroupsOf(set, params)) {
        // An active group always has an enabled mask.
        if (group.HasActiveAdjustment())
            return std::ranges::find_if(group.elements, &SelectiveAdjustment::HasEnabledMask)
                ->mask->GetSize();
    }
    return {};
}

bool CollectGroupMasks(const CDevelopParams* params, int groupNumber, CMultiDIBAccessor* accessor)
{
    if (!params || !accessor)
        return false;

    const std::vector<SelectiveAdjustment>& elements = params->Group(groupNumber).elements;
    std::vector<CMultiDIBAccessor::Entry> entries;
    // The index stored is the place in the group, not in the entries: if elements 0 and 2 qualify,
    // the entries carry 0 and 2.
    for (int index = 0; index < std::ssize(elements); ++index) {
        const SelectiveAdjustment& element = elements[index];
        if (element.HasEnabledMask())
            entries.push_back({element.mask, element.localAmount, index});
    }
    // Runs even with no entries, so that masks from an earlier group do not linger.
    accessor->SetEntries(std::move(entries));
    return accessor->GetMaskCount() > 0;
}
