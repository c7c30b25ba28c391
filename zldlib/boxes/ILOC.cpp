/*
 * Reads and writes the table that says where each item's bytes lie, with field widths that the box
 * itself declares. Read takes the version and the four sizes first, because GetWidths turns them
 * into the byte counts that the items are read with. PayloadSize and WritePayload work out the
 * widths again from the current fields, so those must not change between measuring and writing.
 * Extents without any width are kept as a number, and GetExtents turns them back into zero
 * extents.
 */
#include "zldlib/boxes/ILOC.h"

namespace ZLDLib::Boxes {
namespace {

constexpr int kNibbleBits = 4;
constexpr int kNibbleMask = 0xF;

/// A size that is neither 4 nor 8 means that the field is absent.
int FieldWidth(int size)
{
    return size == 4 || size == 8 ? size : 0;
}

/// An index is the exception: any unusual size counts as 8.
int IndexWidth(int size)
{
    // A size of 2 thus gives 8 here, where FieldWidth gives 0.
    return size == 0 || size == 4 ? size : 8;
}

void ReadNibbles(IO::InputStream& stream, std::uint8_t& high, std::uint8_t& low)
{
    const auto byte = stream.ReadBigEndian<std::uint8_t>();
    high = byte >> kNibbleBits;
    low = byte & kNibbleMask;
}

void WriteNibbles(IO::OutputStream& stream, std::uint8_t high, std::uint8_t low)
{
    // A larger low value would spill into the high half. With 4 and 8 the byte is 0x48.
    Require(high <= kNibbleMask && low <= kNibbleMask, WriteErrorCodes::INVALID_VALUE);
    stream.WriteBigEndian<std::uint8_t>(high << kNibbleBits | low);
}

std::size_t ExtentCount(const ILOC::Item& item)
{
    return item.extents.size() + item.blankExtents;
}

} // namespace

/// The bytes that each field takes in one particular box.
struct ILOC::Widths {
    int id; ///< Also of the number of items.
    int constructionMethod;
    int baseOffset;
    int index;
    int offset;
    int length;

    [[nodiscard]] std::uint64_t OfItem() const
    {
        // The two 16-bit fields are the data reference index and the number of extents.
        return id + constructionMethod + baseOffset + 2 * sizeof(std::uint16_t);
    }
    [[nodiscard]] std::uint64_t OfExtent() const { return index + offset + length; }
};

ILOC::Widths ILOC::GetWidths() const
{
    // Version 2 widens the ids and the item count to 4 bytes. Version 0 has no construction method
    // and no index, whatever indexSize says.
    return {.id = WidenedIn(2),
            .constructionMethod = version > 0 ? 2 : 0,
            .baseOffset = FieldWidth(baseOffsetSize),
            .index = version > 0 ? IndexWidth(indexSize) : 0,
            .offset = FieldWidth(offsetSize),
            .length = FieldWidth(lengthSize)};
}

void ILOC::AddItem(Item item)
{
    m_items.push_back(std::move(item));
    // An item with a repeated id stays in m_items and is written too, but lookups find the first.
    // Positions, unlike pointers, stay good when the vector grows.
    m_positions.try_emplace(m_items.back().itemId, m_items.size() - 1);
}

std::vector<ILOC::Item::Extent> ILOC::GetExtents(std::uint32_t itemId) const
{
    const auto found = m_positions.find(itemId);
    if (found == m_positions.end())
        return {};

    const Item& item = m_items[found->second];
    std::vector<Item::Extent> extents = item.extents;
    // The added elements start out as zeros, which makes them the extents that were only counted.
    extents.resize(ExtentCount(item));
    return extents;
}

void ILOC::Read(IO::InputStream& stream)
{
    m_items.clear();
    m_positions.clear();
    ReadVersionUpTo(stream, maxVersion, BoxErrorCodes::ILOC_INVALID_VERSION);
    ReadNibbles(stream, offsetSize, lengthSize);
    ReadNibbles(stream, baseOffsetSize, indexSize);
    const Widths widths = GetWidths();
    for (auto left = stream.ReadBigEndian(widths.id); left > 0; --left)
        AddItem(ReadItem(stream, widths));
}

ILOC::Item ILOC::ReadItem(IO::InputStream& stream, const Widths& widths)
{
    Item item;
    item.itemId = stream.ReadBigEndian(widths.id);
    item.constructionMethod = stream.ReadBigEndian(widths.constructionMethod) & kNibbleMask;
    item.dataReferenceIndex = stream.ReadBigEndian<std::uint16_t>();
    item.baseOffset = stream.ReadBigEndian(widths.baseOffset);
    const auto extentCount = stream.ReadBigEndian<std::uint16_t>();
    // With no bytes per extent, the length of the stream puts no bound on the count, so nothing is
    // allocated for it.
    if (widths.OfExtent() == 0) {
        item.blankExtents = extentCount;
        return item;
    }

    // Comes before the resize, since 65,535 claimed extents of 24 bytes would take over 1.5
    // million bytes for one item.
    stream.RequireRecords(extentCount, widths.OfExtent());
    item.extents.resize(extentCount);
    for (Item::Extent& extent : item.extents) {
        extent.index = stream.ReadBigEndian(widths.index);
        extent.offset = stream.ReadBigEndian(widths.offset);
        extent.length = stream.ReadBigEndian(widths.length);
    }
    return item;
}

std::uint64_t ILOC::PayloadSize() const
{
    const Widths widths = GetWidths();
    // In version 0 with 4-byte offsets and lengths and no base offset, one item with one extent
    // gives 4 + 2 + 2 + 6 + 8 = 22.
    std::uint64_t size = FullBox::PayloadSize() + 2 * sizeof(std::uint8_t) + widths.id;
    for (const Item& item : m_items)
        size += widths.OfItem() + ExtentCount(item) * widths.OfExtent();
    return size;
}

void ILOC::WritePayload(IO::OutputStream& stream) const
{
    FullBox::WritePayload(stream);
    WriteNibbles(stream, offsetSize, lengthSize);
    WriteNibbles(stream, baseOffsetSize, indexSize);
    const Widths widths = GetWidths();
    stream.WriteBigEndian(m_items.size(), widths.id);
    for (const Item& item : m_items)
        WriteItem(stream, widths, item);
}

void ILOC::WriteItem(IO::OutputStream& stream, const Widths& widths, const Item& item)
{
    stream.WriteBigEndian(item.itemId, widths.id);
    stream.WriteBigEndian(item.constructionMethod, widths.constructionMethod);
    stream.WriteBigEndian(item.dataReferenceIndex);
    stream.WriteBigEndian(item.baseOffset, widths.baseOffset);
    stream.WriteNarrowUInt16(ExtentCount(item));
    for (const Item::Extent& extent : item.extents) {
        stream.WriteBigEndian(extent.index, widths.index);
        stream.WriteBigEndian(extent.offset, widths.offset);
        stream.WriteBigEndian(extent.length, widths.length);
    }
    // Blank extents are written as zeros; when their fields have no width, as after reading, that
    // is no bytes.
    stream.WriteBytes(Bytes(item.blankExtents * widths.OfExtent()));
}

} // namespace ZLDLib::Boxes
