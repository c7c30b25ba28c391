/*
 * Turns a metadata list into a record count followed by records, and back. This code handles the
 * kind and length of a record and leaves its body to the encoder for that kind. Encoding gathers
 * the items that can be written, adds up their sizes and then writes them. Decoding reads every
 * record before it touches the list.
 */
#include "zldlib/encoders/exif/EXIFEncoder.h"

#include "zldlib/boxes/EmptyVersionBox.h"
#include "zldlib/encoders/exif/MetadataItemEncoder.h"

namespace ZLDLib::Encoders::EXIF {
namespace {

using RecordCount = std::uint64_t;
using BodyLength = std::uint64_t;

// Also the least that a record can take, as its body may be empty, so Decode checks the record
// count against it.
constexpr std::uint64_t kRecordHeadSize = sizeof(MetadataItemKind) + sizeof(BodyLength);

MetadataItemKind ReadItemKind(IO::InputStream& stream)
{
    const auto kind = static_cast<MetadataItemKind>(stream.ReadBigEndian<std::uint32_t>());
    // A number past the last kind becomes None, which has no encoder.
    return kind <= MetadataItemKind::MakerNoteOffset ? kind : MetadataItemKind::None;
}

/// Null for a record of an unknown kind.
MetadataItemRef ReadItem(IO::InputStream& stream)
{
    const auto encoder = CreateMetadataItemEncoder(ReadItemKind(stream));
    // The body is taken even when there is no encoder, so that the next record is found. An
    // encoder sees this slice alone: it cannot run into the next record, and bytes that it leaves
    // unread are passed over.
    IO::InputBufferStream body(stream.ReadView(stream.ReadBigEndian<BodyLength>()));
    return encoder ? encoder->Decode(body) : nullptr;
}

/// An item that is to be written.
struct Record {
    MetadataItemRef item;
    MetadataItemKind kind;
    std::unique_ptr<MetadataItemEncoder> encoder;

    [[nodiscard]] BodyLength Length() const { return encoder->GetEncodedSize(*item); }
};

std::vector<Record> RecordsOf(const MD_MetadataList& list)
{
    std::vector<Record> records;
    for (int index = 0; index < list.GetCount(); ++index) {
        MetadataItemRef item(list.GetItem(index));
        const MetadataItemKind kind = MetadataItemKindFromGuid(KindOf(*item));
        auto encoder = CreateMetadataItemEncoder(kind);
        // An item dropped here is missing from the count as well, so the count always matches the
        // records written.
        if (encoder && encoder->CanEncode(*item))
            records.push_back({std::move(item), kind, std::move(encoder)});
    }
    return records;
}

void WriteItems(const std::vector<Record>& records, IO::OutputStream& stream)
{
    stream.WriteBigEndian<RecordCount>(records.size());
    for (const Record& record : records) {
        stream.WriteBigEndian(static_cast<std::uint32_t>(record.kind));
        stream.WriteBigEndian(record.Length());
        record.encoder->Encode(*record.item, stream);
    }
}

} // namespace

Boxes::BoxPtr EXIFEncoder::CreateEncoderBox() const
{
    return NewBoxOfThisVersion<Boxes::EXIF>();
}

Bytes EXIFEncoder::Encode(const MD_MetadataList* list) const
{
    if (!list || list->GetCount() == 0)
        return {};

    // If every item is dropped, the result is still eight bytes, a count of zero. A single record
    // with a 4-byte body makes 8 + 12 + 4 = 24 bytes.
    const std::vector<Record> records = RecordsOf(*list);
    std::uint64_t size = sizeof(RecordCount);
    for (const Record& record : records)
        size += kRecordHeadSize + record.Length();

    IO::OutputBufferStream stream(size);
    WriteItems(records, stream);
    return std::move(stream).GetBuffer();
}

void EXIFEncoder::Decode(const DecodeParams& params) const
{
    if (params.payload.empty() || !params.list || !CanDecode<Boxes::EXIF>(params.encoderBox))
        return;

    IO::InputBufferStream stream(params.payload);
    const auto count = stream.ReadBigEndian<RecordCount>();
    stream.RequireRecords(count, kRecordHeadSize);
    // Slots for records of unknown kinds stay null and are passed over below.
    std::vector<MetadataItemRef> items(count);
    for (MetadataItemRef& item : items)
        item = ReadItem(stream);

    for (const MetadataItemRef& item : items) {
        if (item)
            params.list->Add(item.get());
    }
}

} // namespace ZLDLib::Encoders::EXIF
