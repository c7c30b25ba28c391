/*
 * Stores a source id, a count and the target ids, all as wide as the template argument, which
 * alone fixes the layout. Each width is a class of its own, so a dynamic cast can tell a narrow
 * box from a wide one.
 */
#pragma once

#include "zldlib/boxes/Box.h"

#include <vector>

namespace ZLDLib::Boxes {

/// Links one item to others. The box's type names the kind of link, and the count is as wide as the ids.
template <std::unsigned_integral Id>
class SingleItemTypeReferenceBox final : public Box {
public:
    explicit SingleItemTypeReferenceBox(std::string_view type, Id fromItemId = 0,
                                        std::vector<Id> toItemIds = {})
        : Box(type), m_fromItemId(fromItemId), m_toItemIds(std::move(toItemIds))
    {
    }

    [[nodiscard]] Id GetFromItemId() const { return m_fromItemId; }
    [[nodiscard]] const std::vector<Id>& GetToItemIds() const { return m_toItemIds; }

    void Read(IO::InputStream& stream) override
    {
        m_fromItemId = stream.ReadBigEndian<Id>();
        const Id count = stream.ReadBigEndian<Id>();
        // Comes before the resize, so a count too large for the bytes left takes no memory.
        stream.RequireRecords(count, sizeof(Id));
        m_toItemIds.resize(count);
        for (Id& id : m_toItemIds)
            id = stream.ReadBigEndian<Id>();
    }

private:
    // The 2 stands for the source id and the count. Three targets with 16-bit ids take (2 + 3) * 2
    // = 10 bytes.
    [[nodiscard]] std::uint64_t PayloadSize() const override { return (2 + m_toItemIds.size()) * sizeof(Id); }

    void WritePayload(IO::OutputStream& stream) const override
    {
        stream.WriteBigEndian(m_fromItemId);
        stream.WriteBigEndian(m_toItemIds.size(), sizeof(Id));
        for (const Id id : m_toItemIds)
            stream.WriteBigEndian(id);
    }

    Id m_fromItemId;
    std::vector<Id> m_toItemIds;
};

} // namespace ZLDLib::Boxes
