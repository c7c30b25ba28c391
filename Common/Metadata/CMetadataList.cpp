/*
 * A list that owns a reference to each item and holds at most one item of a kind, since adding one
 * first removes its namesake. The profile search below works through the list interface alone, so
 * it allows for duplicates and empty items.
 */
#include "Common/Metadata/CMetadataList.h"

MD_MetadataItem* CMetadataList::GetItem(int index) const
{
    if (!Holds(index))
        return nullptr;
    // This reference is for the caller, who has to release it.
    m_items[index]->AddRef();
    return m_items[index].get();
}

int CMetadataList::Add(MD_MetadataItem* item)
{
    // The reference comes first, because the item that is replaced may be this very one.
    item->AddRef();
    MetadataItemRef reference(item);
    const MD_Guid kind = KindOf(*item);
    RemoveKind(&kind);
    m_items.push_back(std::move(reference));
    return GetCount() - 1;
}

void CMetadataList::RemoveKind(const MD_Guid* kind)
{
    std::erase_if(m_items, [kind](const MetadataItemRef& item) { return KindOf(*item) == *kind; });
}

void CMetadataList::RemoveAt(int index)
{
    if (Holds(index))
        m_items.erase(m_items.begin() + index);
}

std::optional<std::span<const std::uint8_t>> FindColorProfileBlob(const MD_MetadataList* list)
{
    // A null list counts as empty. Going backwards makes the last profile win; one without data is
    // passed over for an earlier one.
    for (int index = list ? list->GetCount() : 0; index-- > 0;) {
        const MetadataItemRef item(list->GetItem(index));
        if (!item || KindOf(*item) != MD_KIND_COLOUR_PROFILE)
            continue;
        if (const auto* blob = static_cast<const MD_Blob*>(item->GetData()))
            return std::span(blob->Bytes(), blob->length);
    }
    return std::nullopt;
}
