#pragma once

#include <cstdint>
#include <map>

namespace ZLDLib::Boxes {

/// Finds what a box says about an item, by the item's id. It is a tree and not a hash table, because a
/// document chooses the ids and could make them all collide.
template <class Value>
using ItemIndex = std::map<std::uint32_t, Value>;

} // namespace ZLDLib::Boxes
