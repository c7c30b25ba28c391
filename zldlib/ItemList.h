#pragma once

#include "zldlib/LoadZLD.h"
#include "zldlib/boxes/Container.h"

namespace ZLDLib {

/// Resolves the boxes that ReadFile gave into items, which need neither the tree nor the document afterwards.
[[nodiscard]] std::vector<LoadZLD::Item> BuildItemList(const Boxes::Container& root);

} // namespace ZLDLib
