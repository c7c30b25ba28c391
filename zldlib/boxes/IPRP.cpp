/*
 * Reads the property container first and the association boxes after it, and keeps a map from item
 * id to the entry that speaks for the item. The map points into the entries of the child boxes, so
 * those boxes must stay alive and unchanged while it is used. Boxes are indexed in child order,
 * which lets a later one override an earlier one.
 */
#include "zldlib/boxes/IPRP.h"

#include <ranges>

namespace ZLDLib::Boxes {

IPRP::IPRP() : Box(kType)
{
    SetChildFactory(
        [](const std::string& type) { return type == IPMA::kType ? std::make_shared<IPMA>() : nullptr; });
}

std::vector<IPMA::Association> IPRP::GetAssociations(std::uint32_t itemId) const
{
    // An empty result means either no entry or an entry without associations.
    const auto found = m_entries.find(itemId);
    return found != m_entries.end() ? found->second->associations : std::vector<IPMA::Association>();
}

void IPRP::Index(const IPMA& child)
{
    // Backwards, so that an item's first entry is the one that stays.
    for (const IPMA::Entry& entry : std::views::reverse(child.GetEntries()))
        m_entries[entry.itemId] = &entry;
}

void IPRP::AddChild(BoxPtr child)
{
    if (const auto* ipma = dynamic_cast<const IPMA*>(child.get())) {
        // The move hands over ownership but leaves the box where it is, so the raw pointer still
        // serves Index.
        Container::AddChild(std::move(child));
        Index(*ipma);
    }
}

void IPRP::Read(IO::InputStream& stream)
{
    m_entries.clear();

    // This `ipco` always has a plain 32-bit size.
    const auto size = stream.ReadBigEndian<std::uint32_t>();
    Require(stream.ReadFourCC() == IPCO::kType, BoxErrorCodes::IPRP_IPCO_NOT_FOUND);
    // The size counts its own header. A smaller one would wrap the unsigned subtraction below to a
    // huge length.
    Require(size >= HeaderSize, ReadErrorCodes::INVALID_MEMORY_ACCES);
    IO::InputBufferStream payload(stream.ReadView(size - HeaderSize));
    Enclose(properties);
    properties.Read(payload);

    ReadChildren(stream);
    for (const BoxPtr& child : GetChildren()) {
        if (const auto* ipma = dynamic_cast<const IPMA*>(child.get()))
            Index(*ipma);
    }
}

std::uint64_t IPRP::PayloadSize() const
{
    return properties.GetLargeSize() + ChildrenSize();
}

void IPRP::WritePayload(IO::OutputStream& stream) const
{
    properties.Write(stream);
    WriteChildren(stream);
}

} // namespace ZLDLib::Boxes
