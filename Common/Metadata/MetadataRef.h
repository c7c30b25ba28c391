#pragma once

#include "Common/Metadata/MD_Metadata.h"

#include <memory>
#include <utility>

struct MetadataReleaser {
    void operator()(auto* object) const noexcept { object->Release(); }
};

/// One reference to an item or a list, ours or the host's. It adopts the reference that it is made from.
template <class Object>
using MetadataRef = std::unique_ptr<Object, MetadataReleaser>;

using MetadataItemRef = MetadataRef<MD_MetadataItem>;

template <class Object, class... Args>
[[nodiscard]] MetadataRef<Object> MakeMetadata(Args&&... args)
{
    return MetadataRef<Object>(new Object(std::forward<Args>(args)...));
}

[[nodiscard]] inline MD_Guid KindOf(const MD_MetadataItem& item)
{
    MD_Guid kind = {};
    item.GetKind(&kind);
    return kind;
}
