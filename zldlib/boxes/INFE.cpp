/*
 * Reads, measures and writes one item entry, whose fields depend on the version and the item type.
 * The three methods make the same choices in the same order, so a change to one belongs in all of
 * them.
 */
#include "zldlib/boxes/INFE.h"

namespace ZLDLib::Boxes {

void INFE::Read(IO::InputStream& stream)
{
    ReadVersionUpTo(stream, maxVersion, BoxErrorCodes::INFE_INVALID_VERSION);
    // Clears what an earlier read left, as fields absent from this version or type are not
    // assigned below.
    m_entry = {};
    m_entry.itemId = stream.ReadBigEndian(IdWidth());
    m_entry.protectionIndex = stream.ReadBigEndian<std::uint16_t>();
    // The type has to be known before the tests further down, which look at it as well as at the
    // version.
    if (HasItemType())
        m_entry.itemType = stream.ReadFourCC();
    m_entry.itemName = stream.ReadCString();
    if (HasContentType()) {
        m_entry.contentType = stream.ReadCString();
        m_entry.contentEncoding = stream.ReadCString();
    } else if (IsUriItemType()) {
        m_entry.itemUriType = stream.ReadCString();
    }
}

std::uint64_t INFE::PayloadSize() const
{
    // Without the strings, version 2 takes 4 + 2 + 2 + 4 = 12 bytes, and version 3 takes 14 for
    // its wider id.
    std::uint64_t size = FullBox::PayloadSize() + IdWidth() + sizeof m_entry.protectionIndex;
    if (HasItemType())
        size += IO::kFourCCSize;
    size += IO::CStringSize(m_entry.itemName);
    if (HasContentType())
        size += IO::CStringSize(m_entry.contentType) + IO::CStringSize(m_entry.contentEncoding);
    else if (IsUriItemType())
        size += IO::CStringSize(m_entry.itemUriType);
    return size;
}

void INFE::WritePayload(IO::OutputStream& stream) const
{
    FullBox::WritePayload(stream);
    stream.WriteBigEndian(m_entry.itemId, IdWidth());
    stream.WriteBigEndian(m_entry.protectionIndex);
    if (HasItemType())
        stream.WriteFourCC(m_entry.itemType);
    stream.WriteCString(m_entry.itemName);
    if (HasContentType()) {
        stream.WriteCString(m_entry.contentType);
        stream.WriteCString(m_entry.contentEncoding);
    } else if (IsUriItemType()) {
        stream.WriteCString(m_entry.itemUriType);
    }
}

} // namespace ZLDLib::Boxes
