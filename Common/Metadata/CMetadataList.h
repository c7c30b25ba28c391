#pragma once

#include "Common/Metadata/MetadataRef.h"
#include "Common/Metadata/ReferenceCounted.h"

#include <optional>
#include <span>
#include <vector>

/// Our own list. Make it with MakeMetadata.
class CMetadataList final : public ReferenceCounted<MD_MetadataList> {
public:
    int GetCount() const override { return static_cast<int>(m_items.size()); }
    MD_MetadataItem* GetItem(int index) const override;
    int Add(MD_MetadataItem* item) override;
    void RemoveKind(const MD_Guid* kind) override;
    void RemoveAt(int index) override;

private:
    [[nodiscard]] bool Holds(int index) const { return index >= 0 && index < GetCount(); }

    std::vector<MetadataItemRef> m_items;
};

/// The bytes of the last colour profile in any list, good for as long as the list holds that item.
[[nodiscard]] std::optional<std::span<const std::uint8_t>> FindColorProfileBlob(const MD_MetadataList* list);
