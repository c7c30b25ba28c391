/*
 * Reads and writes a table that ties item ids to lists of property indices. The version and flags
 * come first because they set the widths of the ids and associations. The reader, the size and the
 * writer all ask the same width helpers, which keeps the three in step.
 */
#include "zldlib/boxes/IPMA.h"

namespace ZLDLib::Boxes {
namespace {

constexpr int kAssociationCountWidth = 1;

} // namespace

void IPMA::Read(IO::InputStream& stream)
{
    ReadVersionUpTo(stream, maxVersion, BoxErrorCodes::IPMA_INVALID_VERSION);
    const auto entryCount = stream.ReadBigEndian<std::uint32_t>();
    // Checked before the resize, so a count that the bytes left cannot back takes no memory. An
    // entry without associations still has its id and its count.
    stream.RequireRecords(entryCount, IdWidth() + kAssociationCountWidth);
    m_entries.resize(entryCount);
    for (Entry& entry : m_entries) {
        entry.itemId = stream.ReadBigEndian(IdWidth());
        const std::uint64_t associationCount = stream.ReadBigEndian(kAssociationCountWidth);
        stream.RequireRecords(associationCount, AssociationWidth());
        entry.associations.resize(associationCount);
        for (Association& association : entry.associations) {
            const std::uint64_t packed = stream.ReadBigEndian(AssociationWidth());
            // The top bit is the essential mark and the rest is the index. In one byte
            // EssentialBit() is 0x80, so 0x83 gives index 3, essential.
            association.propertyIndex = packed & (EssentialBit() - 1);
            association.essential = packed & EssentialBit();
        }
    }
}

std::uint64_t IPMA::PayloadSize() const
{
    std::uint64_t size = FullBox::PayloadSize() + sizeof(std::uint32_t);
    for (const Entry& entry : m_entries)
        size += IdWidth() + kAssociationCountWidth + entry.associations.size() * AssociationWidth();
    return size;
}

void IPMA::WritePayload(IO::OutputStream& stream) const
{
    FullBox::WritePayload(stream);
    stream.WriteNarrowUInt32(m_entries.size());
    for (const Entry& entry : m_entries) {
        stream.WriteBigEndian(entry.itemId, IdWidth());
        stream.WriteBigEndian(entry.associations.size(), kAssociationCountWidth);
        for (const auto [propertyIndex, essential] : entry.associations) {
            // An index that reached the top bit would be read back as the mark. With one byte, 127
            // still fits and 128 is refused.
            Require(propertyIndex < EssentialBit(), WriteErrorCodes::INVALID_VALUE);
            stream.WriteBigEndian(propertyIndex | (essential ? EssentialBit() : 0), AssociationWidth());
        }
    }
}

} // namespace ZLDLib::Boxes
