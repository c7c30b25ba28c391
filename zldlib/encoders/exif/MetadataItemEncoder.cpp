/*
 * Converts single metadata items to and from the bodies of their records. Three templates cover
 * the layouts: chains of nodes, blobs with a length, and single numbers. The public methods check
 * an item's kind and presence, then pass its raw data to BodySize or WriteBody, which cast it
 * without a check of their own. The kind must therefore settle the structure behind the pointer.
 * The two must also agree to the byte, because the caller writes the length ahead of the body.
 */
#include "zldlib/encoders/exif/MetadataItemEncoder.h"

#include "Common/Metadata/BlobItems.h"
#include "Common/Metadata/ChainItems.h"
#include "Common/Metadata/ValueItems.h"

namespace ZLDLib::Encoders::EXIF {
namespace {

using NodeCount = std::uint64_t;

// TIFF fields: a tag, a type, a count, and either four bytes of value or as many as type and count call for.

constexpr std::uint64_t kExifEntryHeadSize = 8;
// Two bytes of tag, two of type, four of count and four of value make 12.
constexpr std::uint64_t kSmallestExifEntry = kExifEntryHeadSize + sizeof(std::uint32_t);

ExifChain ReadExifEntries(IO::InputStream& stream)
{
    const auto entryCount = stream.ReadBigEndian<NodeCount>();
    stream.RequireRecords(entryCount, kSmallestExifEntry);
    ExifChain chain;
    for (NodeCount i = 0; i < entryCount; ++i) {
        // Serves to ask whether the value is inline and how large it is, which depends on the type
        // and count. The chain is given the parts, not this entry.
        MD_ExifEntry head = {};
        head.tag = stream.ReadBigEndian<std::uint16_t>();
        head.type = stream.ReadBigEndian<std::uint16_t>();
        head.count = stream.ReadBigEndian<std::uint32_t>();
        // An inline value travels as one 32-bit number whatever its type, and WriteNode does the
        // same, so shorter values packed in the word keep their places. A longer value is taken as
        // raw bytes, without any change of byte order.
        if (head.IsInline())
            chain.Append(head.tag, head.type, head.count, stream.ReadBigEndian<std::uint32_t>());
        else
            chain.Append(head.tag, head.type, head.count, stream.ReadView(head.ValueSize()));
    }
    return chain;
}

std::uint64_t NodeSize(const MD_ExifEntry& entry)
{
    // Has to match WriteNode. Ten characters of TIFF text do not fit in the four bytes, so that
    // entry takes 8 + 10 = 18.
    return entry.IsInline() ? kSmallestExifEntry : kExifEntryHeadSize + entry.ValueSize();
}

void WriteNode(const MD_ExifEntry& entry, IO::OutputStream& stream)
{
    stream.WriteBigEndian(entry.tag);
    stream.WriteBigEndian(entry.type);
    stream.WriteBigEndian(entry.count);
    if (entry.IsInline())
        stream.WriteBigEndian(static_cast<std::uint32_t>(entry.word));
    else
        stream.Write(entry.bytes, entry.ValueSize());
}

// IPTC records: a tag, a count and that many strings.

constexpr std::uint64_t kIptcRecordHeadSize = 8;

std::vector<std::string_view> ReadIptcStrings(IO::InputStream& stream)
{
    // A negative count, read as unsigned, claims more strings than any payload holds, so it is refused as
    // damage like every other count that the bytes left cannot back.
    const auto count = stream.ReadBigEndian<std::uint32_t>();
    stream.RequireRecords(count, IO::CStringSize(""));
    // The views point into the stream's bytes, so they are good only while that buffer lives.
    std::vector<std::string_view> strings(count);
    for (std::string_view& string : strings)
        string = stream.ReadCString();
    return strings;
}

IptcChain ReadIptcRecords(IO::InputStream& stream)
{
    const auto recordCount = stream.ReadBigEndian<NodeCount>();
    // A record without strings is still a 4-byte tag and a 4-byte count, so eight bytes is the
    // least to ask for each.
    stream.RequireRecords(recordCount, kIptcRecordHeadSize);
    IptcChain chain;
    for (NodeCount i = 0; i < recordCount; ++i) {
        const auto tag = stream.ReadBigEndian<std::uint32_t>();
        chain.Append(tag, ReadIptcStrings(stream));
    }
    return chain;
}

std::uint64_t NodeSize(const MD_IptcRecord& record)
{
    // Each string adds its length and a terminator: "abc" and "de" bring the size to 8 + 4 + 3 =
    // 15.
    std::uint64_t size = kIptcRecordHeadSize;
    for (int i = 0; i < record.count; ++i)
        size += IO::CStringSize(record.StringAt(i));
    return size;
}

void WriteNode(const MD_IptcRecord& record, IO::OutputStream& stream)
{
    stream.WriteBigEndian(record.tag);
    stream.WriteBigEndian<std::uint32_t>(record.count);
    for (int i = 0; i < record.count; ++i)
        stream.WriteCString(record.StringAt(i));
}

/// A count and that many nodes.
template <class Item, class Node, auto ReadChain>
class ChainEncoder final : public MetadataItemEncoder {
public:
    ChainEncoder() : MetadataItemEncoder(Item::kKind) {}

    MetadataItemRef Decode(IO::InputStream& stream) const override
    {
        // The reader is a template argument, while NodeSize and WriteNode are chosen by overload
        // on the node type. A new kind of chain needs all three.
        return MakeMetadata<Item>(ReadChain(stream));
    }

private:
    /// Null is the empty chain.
    bool IsPresent(const void*) const override { return true; }

    std::uint64_t BodySize(const void* data) const override
    {
        std::uint64_t size = sizeof(NodeCount);
        // Null data skips the loop and leaves eight bytes, the count of zero that WriteBody then
        // writes.
        for (const auto* node = static_cast<const Node*>(data); node; node = node->next)
            size += NodeSize(*node);
        return size;
    }

    void WriteBody(const void* data, IO::OutputStream& stream) const override
    {
        const auto* head = static_cast<const Node*>(data);
        // The count goes ahead of the nodes, so the chain is walked once to count them and again
        // to write them.
        NodeCount count = 0;
        for (const Node* node = head; node; node = node->next)
            ++count;
        stream.WriteBigEndian(count);
        for (const Node* node = head; node; node = node->next)
            WriteNode(*node, stream);
    }
};

/// A 32-bit length and that many bytes.
template <const MD_Guid& Kind>
class BlobEncoder final : public MetadataItemEncoder {
public:
    BlobEncoder() : MetadataItemEncoder(Kind) {}

    MetadataItemRef Decode(IO::InputStream& stream) const override
    {
        const ByteView bytes = stream.ReadView(stream.ReadBigEndian<std::uint32_t>());
        // XMP is text and becomes a string item, while the other kinds keep their bytes as a blob.
        // The choice is made at compile time from the template argument. Writing has no such
        // split, because it views the data of either as an MD_Blob.
        if constexpr (Kind == MD_KIND_XMP)
            return MakeMetadata<CStringMetadataItem>(Kind, AsText(bytes));
        else
            return MakeMetadata<CBlobMetadataItem>(Kind, bytes);
    }

private:
    std::uint64_t BodySize(const void* data) const override
    {
        // The pointer is followed at once, so CanEncode must have accepted the item first.
        return sizeof(std::uint32_t) + static_cast<const MD_Blob*>(data)->length;
    }

    void WriteBody(const void* data, IO::OutputStream& stream) const override
    {
        const auto* blob = static_cast<const MD_Blob*>(data);
        stream.WriteBigEndian(blob->length);
        stream.Write(blob->Bytes(), blob->length);
    }
};

/// One 32-bit number.
template <class Item>
class ValueEncoder final : public MetadataItemEncoder {
public:
    ValueEncoder() : MetadataItemEncoder(Item::kKind) {}

    MetadataItemRef Decode(IO::InputStream& stream) const override
    {
        return MakeMetadata<Item>(stream.ReadBigEndian<std::uint32_t>());
    }

private:
    std::uint64_t BodySize(const void*) const override { return sizeof(std::uint32_t); }

    void WriteBody(const void* data, IO::OutputStream& stream) const override
    {
        // The number is held in the machine's byte order and becomes big-endian here.
        stream.WriteBigEndian(*static_cast<const std::uint32_t*>(data));
    }
};

using EXIFMetadataItemEncoder = ChainEncoder<CExifMetadataItem, MD_ExifEntry, ReadExifEntries>;
using IPTCMetadataItemEncoder = ChainEncoder<CIptcMetadataItem, MD_IptcRecord, ReadIptcRecords>;
using KRTMetadataItemEncoder = ChainEncoder<CKrtMetadataItem, MD_IptcRecord, ReadIptcRecords>;
using ColourProfileMetadataItemEncoder = BlobEncoder<MD_KIND_COLOUR_PROFILE>;
using AudioMetadataItemEncoder = BlobEncoder<MD_KIND_AUDIO>;
using XMPMetadataItemEncoder = BlobEncoder<MD_KIND_XMP>;
using ThumbnailSizeMetadataItemEncoder = ValueEncoder<CThumbnailSizeMetadata>;
using MakerNoteOffsetMetadataItemEncoder = ValueEncoder<CMakerNoteOffsetMetadata>;

} // namespace

bool MetadataItemEncoder::CanEncode(const MD_MetadataItem& item) const
{
    // The kind is compared first, so IsPresent judges only data of the kind that this encoder was
    // made for.
    return KindOf(item) == m_kind && IsPresent(item.GetData());
}

std::uint64_t MetadataItemEncoder::GetEncodedSize(const MD_MetadataItem& item) const
{
    // A refused item has size 0 and Encode writes nothing for it, so size and output agree in that
    // case too.
    return CanEncode(item) ? BodySize(item.GetData()) : 0;
}

void MetadataItemEncoder::Encode(const MD_MetadataItem& item, IO::OutputStream& stream) const
{
    if (CanEncode(item))
        WriteBody(item.GetData(), stream);
}

std::unique_ptr<MetadataItemEncoder> CreateMetadataItemEncoder(MetadataItemKind kind)
{
    // Null tells the caller to leave the record out. A new kind needs a case here, or its items
    // are dropped in both directions.
    switch (kind) {
    case MetadataItemKind::EXIF:
        return std::make_unique<EXIFMetadataItemEncoder>();
    case MetadataItemKind::IPTC:
        return std::make_unique<IPTCMetadataItemEncoder>();
    case MetadataItemKind::ColourProfile:
        return std::make_unique<ColourProfileMetadataItemEncoder>();
    case MetadataItemKind::Audio:
        return std::make_unique<AudioMetadataItemEncoder>();
    case MetadataItemKind::XMP:
        return std::make_unique<XMPMetadataItemEncoder>();
    // Shares its layout and reader with IPTC. The item class differs, and with it the kind that
    // CanEncode accepts.
    case MetadataItemKind::KRT:
        return std::make_unique<KRTMetadataItemEncoder>();
    case MetadataItemKind::ThumbnailSize:
        return std::make_unique<ThumbnailSizeMetadataItemEncoder>();
    case MetadataItemKind::MakerNoteOffset:
        return std::make_unique<MakerNoteOffsetMetadataItemEncoder>();
    default:
        return nullptr;
    }
}

std::unique_ptr<MetadataItemEncoder> CreateMetadataItemEncoder(const MD_Guid& kind)
{
    // Goes through the stored kind number, so that both overloads rest on one switch.
    return CreateMetadataItemEncoder(MetadataItemKindFromGuid(kind));
}

} // namespace ZLDLib::Encoders::EXIF
