/*
 * Keeps up to 16 reference-counted metadata items in a fixed array, at most one of each kind, in
 * the order in which they were added. The list owns one reference to each item that it holds: Add
 * takes it, and the ways of removing an item all give it back through RemoveAt.
 */
#pragma once

#include "ID_ZLD.h"

#include <algorithm>
#include <array>
#include <span>

namespace Host {

/// The host's own list. It lives on the stack and never allocates, so that it cannot throw into the module.
class MetadataList final : public MD_MetadataList {
public:
    MetadataList() = default;
    MetadataList(const MetadataList&) = delete;
    MetadataList& operator=(const MetadataList&) = delete;
    ~MetadataList() { Clear(); }

    [[nodiscard]] std::span<MD_MetadataItem* const> Items() const
    {
        return std::span(m_items).first(m_count);
    }

    [[nodiscard]] static MD_Guid KindOf(const MD_MetadataItem* item)
    {
        MD_Guid kind = {};
        return *item->GetKind(&kind);
    }

    int GetCount() const override { return m_count; }

    MD_MetadataItem* GetItem(int index) const override
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        // The caller receives a reference of its own.
        m_items[index]->AddRef();
        return m_items[index];
    }

    int Add(MD_MetadataItem* item) override
    {
        // Comes before RemoveKind, which might otherwise release the last reference when the same
        // item is added again.
        item->AddRef();
        const MD_Guid kind = KindOf(item);
        RemoveKind(&kind);
        // A full list gives up its oldest item, which stands at index 0.
        if (m_count == std::ssize(m_items))
            RemoveAt(0);
        m_items[m_count] = item;
        return m_count++;
    }

    void RemoveKind(const MD_Guid* kind) override
    {
        // An unlisted kind yields the index m_count, which RemoveAt ignores.
        RemoveAt(static_cast<int>(std::ranges::find(Items(), *kind, KindOf) - Items().begin()));
    }

    void RemoveAt(int index) override
    {
        if (index < 0 || index >= m_count)
            return;
        m_items[index]->Release();
        // The range ends at the old count, since m_count drops only after it is read.
        std::shift_left(m_items.begin() + index, m_items.begin() + m_count--, 1);
    }

    void Release() override { --m_references; }
    int AddRef() override { return ++m_references; }
    void Destroy(unsigned /*flags*/) override { Clear(); }

private:
    void Clear()
    {
        while (m_count > 0)
            RemoveAt(m_count - 1);
    }

    std::array<MD_MetadataItem*, 16> m_items = {}; // One of each kind, with room to spare.
    int m_count = 0;
    int m_references = 1;
};

} // namespace Host
