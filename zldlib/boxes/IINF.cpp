/*
 * Reads and writes the list of item entries and keeps an index from item id to entry. ReadChildren
 * fills the children without going through AddChild, so Read has to index them afterwards.
 */
#include "zldlib/boxes/IINF.h"

namespace ZLDLib::Boxes {

IINF::IINF() : FullBox(kType)
{
    SetChildFactory(
        [](const std::string& type) { return type == INFE::kType ? std::make_shared<INFE>() : nullptr; });
}

const INFE::Entry* IINF::FindEntry(std::uint32_t itemId) const
{
    const auto found = m_entries.find(itemId);
    return found != m_entries.end() ? found->second : nullptr;
}

void IINF::Index(const INFE& child)
{
    // The first entry of a repeated id wins. The pointer leads into the child, which the container
    // keeps alive.
    m_entries.try_emplace(child.GetEntry().itemId, &child.GetEntry());
}

void IINF::AddChild(BoxPtr child)
{
    if (const auto* infe = dynamic_cast<const INFE*>(child.get())) {
        Container::AddChild(std::move(child));
        Index(*infe);
        ++m_entryCount;
    }
}

void IINF::Read(IO::InputStream& stream)
{
    // ReadChildren drops the old children, so the pointers into them have to go first.
    m_entries.clear();
    ReadVersionUpTo(stream, maxVersion, BoxErrorCodes::IINF_INVALID_VERSION);
    // This count does not limit the reading: the children run to the end of the stream.
    m_entryCount = stream.ReadBigEndian(CountWidth());
    ReadChildren(stream);
    for (const BoxPtr& child : GetChildren()) {
        if (const auto* infe = dynamic_cast<const INFE*>(child.get()))
            Index(*infe);
    }
}

std::uint64_t IINF::PayloadSize() const
{
    return FullBox::PayloadSize() + CountWidth() + ChildrenSize();
}

void IINF::WritePayload(IO::OutputStream& stream) const
{
    FullBox::WritePayload(stream);
    stream.WriteBigEndian(m_entryCount, CountWidth());
    WriteChildren(stream);
}

} // namespace ZLDLib::Boxes
