#pragma once

#include "Common/PImage/core/CMultiDIBAccessor.h"
#include "Common/PImage/core/Geometry.h"

#include <optional>

class CDevelopParams;

enum class SelectiveGroupSet { Groups1To3 = 2, Groups4To6 = 3 };

/// The size of the first enabled mask in the first group of the set that has an active adjustment.
[[nodiscard]] std::optional<Size> FindActiveSelectiveMaskSize(SelectiveGroupSet set,
                                                              const CDevelopParams& params);

/// Replaces the accessor's entries with one for each enabled element of a group that has a mask, and says
/// whether there is any. Neither the group's enabled flag nor the elements' active flags are consulted.
/// A null argument gives false and changes nothing.
bool CollectGroupMasks(const CDevelopParams* params, int groupNumber, CMultiDIBAccessor* accessor);

inline bool CollectGroupMasks4(const CDevelopParams* params, CMultiDIBAccessor* accessor)
{
    return CollectGroupMasks(params, 4, accessor);
}

inline bool CollectGroupMasks5(const CDevelopParams* params, CMultiDIBAccessor* accessor)
{
    return CollectGroupMasks(params, 5, accessor);
}

inline bool CollectGroupMasks6(const CDevelopParams* params, CMultiDIBAccessor* accessor)
{
    return CollectGroupMasks(params, 6, accessor);
}

// An entry is always whole, so collecting a group's masks gives their local amounts and indices too.
inline constexpr auto& GetGroupMaskList4 = CollectGroupMasks4;
inline constexpr auto& GetGroupMaskList5 = CollectGroupMasks5;
inline constexpr auto& GetGroupMaskList6 = CollectGroupMasks6;
