/*
 * Decodes hand-made metadata payloads into a list, looks at the structures that result and encodes
 * the list again to compare the bytes. A payload is an eight-byte record count followed by
 * records, and a record is a four-byte kind, an eight-byte length and a body. The fixture keeps
 * one list for the whole test, so a second `Decode` adds to or replaces what the first one left,
 * and several tests depend on that.
 */
#include "Common/Metadata/BlobItems.h"
#include "Common/Metadata/CMetadataList.h"
#include "tests/zldlib/HandMade.h"
#include "zldlib/boxes/EmptyVersionBox.h"
#include "zldlib/encoders/exif/EXIFEncoder.h"
#include "zldlib/encoders/exif/MetadataItemEncoder.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ZLDLib;
using namespace ZLDLib::Encoders::EXIF;

namespace {

std::string Record(std::uint32_t kind, std::string_view body)
{
    const std::string bytes = Hex(body);
    return BigEndian(kind, 4) + BigEndian(bytes.size(), 8) + bytes;
}

std::string Payload(const std::vector<std::string>& records)
{
    std::string payload = BigEndian(records.size(), 8);
    for (const std::string& record : records)
        payload += record;
    return payload;
}

class MetadataCodec : public testing::Test {
protected:
    void Decode(std::string_view payload) { encoder.Decode({list.get(), box, Exactly(payload)}); }
    [[nodiscard]] std::string Encoded() const { return std::string(AsText(encoder.Encode(list.get()))); }

    template <class Data>
    [[nodiscard]] const Data* DataAt(int index) const
    {
        // The cast is unchecked, so `Data` must be the structure that belongs to the item's kind.
        // The reference taken here ends on return; the pointer is good while the list holds the
        // item.
        return static_cast<const Data*>(MetadataItemRef(list->GetItem(index))->GetData());
    }

    const EXIFEncoder encoder;
    // Built from `encoder`, which therefore has to be declared first.
    Boxes::BoxPtr box = encoder.CreateEncoderBox();
    const MetadataRef<CMetadataList> list = MakeMetadata<CMetadataList>();
};

TEST_F(MetadataCodec, GivesEachKindItsGuidAndWritesItBack)
{
    const struct {
        const char* guidInMemory;
        const char* body;
    } kinds[] = {
        {"75374951 B1A5 A74C BB317C46856D35B9", "0000000000000000"},
        {"3337E60F 5038 824A 82593D7176D85DEA", "0000000000000000"},
        {"7DB17453 BEFD 5543 82CBBA0D9A85EC4F", "00000003 010003"},
        {"156AE971 0D9A 0A40 90DA32351FC20C82", "00000000"},
        {"0FF0663B D04A D911 B08F00E018763F3C", "00000004 'xmp' 00"},
        {"A27EFAA9 13C6 F342 8845D15B96454015", "0000000000000001 00000001 00000001 'krt' 00"},
        {"D5823442 3D99 1447 82312FB97FFA0BC5", "01020304"},
        {"21C57567 FB6B 6A42 A0A93CBFB7464089", "05060708"},
    };
    std::vector<std::string> records;
    for (const auto& kind : kinds)
        records.push_back(Record(records.size() + 1, kind.body));
    Decode(Payload(records));

    ASSERT_EQ(list->GetCount(), 8);
    for (int i = 0; i < 8; ++i) {
        const MD_Guid guid = KindOf(*MetadataItemRef(list->GetItem(i)));
        EXPECT_EQ(std::memcmp(&guid, Hex(kinds[i].guidInMemory).data(), sizeof guid), 0) << i;
    }
    // The zero in the middle shows that the length, and not a NUL, ends a blob. The number below
    // is big-endian in the payload and native in memory.
    EXPECT_EQ(AsText({DataAt<MD_Blob>(2)->Bytes(), DataAt<MD_Blob>(2)->length}), Hex("010003"));
    EXPECT_EQ(*DataAt<std::uint32_t>(6), 0x01020304U);
    EXPECT_EQ(Encoded(), Payload(records));
}

TEST_F(MetadataCodec, ExifValuesAboveFourBytesLieOutsideTheEntry)
{
    // Type 3 takes two bytes a value. Two values fill the four bytes of the entry and stay there
    // as a word; three need six bytes, which `bytes` points to. The last entry, of type 13, keeps
    // its word 9 despite a count of 0xFFFFFFFF, so that count must not be used to look for bytes.
    const std::string payload =
        Payload({Record(1, "0000000000000003  0102 0003 00000002 81020304"
                           "0103 0003 00000003 010203040506  0104 000D FFFFFFFF 00000009")});
    Decode(payload);
    const auto* entry = DataAt<MD_ExifEntry>(0);
    EXPECT_EQ(std::tuple(entry->tag, entry->type, entry->count, entry->word),
              std::tuple(0x102, 3, 2U, 0x81020304U));
    entry = entry->next;
    EXPECT_EQ(AsText({entry->bytes, 6}), Hex("010203040506"));
    entry = entry->next;
    EXPECT_EQ(std::tuple(entry->word, entry->next), std::tuple(9U, nullptr));
    EXPECT_EQ(Encoded(), payload);
}

TEST_F(MetadataCodec, OnlyASingleIptcStringHasNoArray)
{
    // The three records have 1, 3 and 0 strings. Code that reads a record has to look at `count`
    // first: at 1 the text is in `string`, otherwise in `strings`, which is not null even for 0.
    const std::string payload =
        Payload({Record(2, "0000000000000003  00000205 00000001 'one' 00"
                           "00000219 00000003 'a' 00 00 'bc' 00  00000300 00000000")});
    Decode(payload);
    const auto* record = DataAt<MD_IptcRecord>(0);
    EXPECT_EQ(record->tag, 0x205U);
    EXPECT_STREQ(record->string, "one");
    record = record->next;
    EXPECT_EQ(std::vector<std::string>(record->strings, record->strings + record->count),
              (std::vector<std::string>{"a", "", "bc"}));
    record = record->next;
    EXPECT_EQ(std::tuple(record->count, record->next), std::tuple(0, nullptr));
    EXPECT_NE(record->strings, nullptr);
    EXPECT_EQ(Encoded(), payload);
}

TEST_F(MetadataCodec, SkipsWhatItDoesNotKnowAndEndsXmpAtItsNul)
{
    // Kinds 9, 0 and UINT32_MAX are stepped over by their length. The second record of kind 7
    // replaces the first, and its spare bytes are dropped. The text `abc` comes without a NUL and
    // is written back with one, so its length grows from 3 to 4. What follows the sixth record is
    // not read as a record.
    Decode(Payload({Record(9, "'later'"), Record(7, "00000001"), Record(0, ""), Record(7, "00000002 'spare'"),
                    Record(5, "00000003 'abc'"), Record(UINT32_MAX, "00")}) +
           "after the end");
    EXPECT_EQ(Encoded(), Payload({Record(7, "00000002"), Record(5, "00000004 'abc' 00")}));
    Decode(Payload({Record(5, "00000003 'a' 00 'c'")}));
    EXPECT_EQ(Encoded(), Payload({Record(7, "00000002"), Record(5, "00000002 'a' 00")}));
}

TEST_F(MetadataCodec, ABadRecordLeavesTheListAsItWas)
{
    const std::string before = Payload({Record(7, "00000001")});
    Decode(before);
    const std::string sound = Record(7, "00000002");
    // Several sizes are picked to wrap. In the second exif entry, 0x20000000 values of eight bytes
    // make 2^32, which is 0 in 32 bits, and 2^61 times eight is 0 in 64 bits. Other records claim
    // more than is there: a length of 5 before four bytes, or a second string without its NUL. An
    // unknown kind gets no exemption, as its length also has to fit.
    const std::string bad[] = {
        Hex("00000007 0000000000000005 00000000"),
        Hex("00000009 FFFFFFFFFFFFFFFF"),
        Record(1, "FFFFFFFFFFFFFFFF"),
        Record(1, "0000000000000002  0001 0002 00000005 'five' 00  0002 0005 20000000 00000000"),
        Record(2, "2000000000000000"),
        Record(2, "0000000000000002  00000001 00000001 'one' 00  00000002 7FFFFFFF 00"),
        Record(2, "0000000000000001  00000001 FFFFFFFF"),
        Record(6, "0000000000000001  00000001 80000000 00"),
        Record(6, "0000000000000001  00000001 00000002 'one' 00 'endless'"),
        Record(3, "00000002 00"),
        Record(5, "FFFFFFFF"),
        Record(8, "000000"),
    };
    // The sound record comes first and would change the value from 1 to 2. The list may thus be
    // touched only after the whole payload has been read.
    for (const std::string& record : bad)
        EXPECT_EQ(ErrorOf([&] { Decode(Payload({sound, record})); }), kOutOfBytes)
            << testing::PrintToString(record);
    EXPECT_EQ(ErrorOf([&] { Decode(BigEndian(UINT64_MAX, 8) + sound); }), kOutOfBytes);
    EXPECT_EQ(Encoded(), before);
}

TEST_F(MetadataCodec, DoesNothingWithoutABoxThatItSupports)
{
    const auto newer = std::make_shared<Boxes::EXIF>();
    newer->majorVersion = 2;
    // A newer major version, a box of another class and no box at all are passed over without a
    // throw.
    for (const Boxes::BoxPtr& unsupported :
         std::initializer_list<Boxes::BoxPtr>{newer, std::make_shared<Boxes::GDLS>(), nullptr}) {
        box = unsupported;
        Decode(Payload({Record(7, "00000001")}));
    }
    EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(MetadataCodec, WritesOnlyItemsThatHaveAKnownKindAndData)
{
    EXPECT_EQ(Encoded(), "");
    EXPECT_TRUE(encoder.Encode(nullptr).empty());

    list->Add(MakeMetadata<CStringMetadataItem>(MD_Guid{1, 2, 3, {}}, "unknown").get());
    list->Add(MakeMetadata<CFileMetadataItem>(MD_KIND_AUDIO, u"no such file").get());
    // A list whose items cannot be written still gives a record count of 0 in eight bytes, whereas
    // the empty list above gives no bytes.
    EXPECT_EQ(Encoded(), Payload({}));

    const auto xmp = MakeMetadata<CStringMetadataItem>(MD_KIND_XMP, "x");
    const auto otherKind = CreateMetadataItemEncoder(MD_KIND_COLOUR_PROFILE);
    // An encoder handed an item of another kind reports a size of 0, and a stream without room
    // must be enough for it.
    IO::OutputBufferStream noRoom(0);
    EXPECT_EQ(otherKind->GetEncodedSize(*xmp), 0U);
    EXPECT_NO_THROW(otherKind->Encode(*xmp, noRoom));
}

} // namespace
