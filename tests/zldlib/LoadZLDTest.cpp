/*
 * Spells out small documents box by box, loads them with `LoadZLD` and compares the resulting
 * items, or the name of the error thrown, with what the bytes call for. A test replaces one or
 * more members of `Document` and keeps sound defaults for the others; `Text()` joins the parts and
 * `Load()` passes them on in a buffer of their exact size. The parts depend on one another: the
 * offsets in `iloc` count into `idat`, and the indices in `ipma` count the properties in `Text()`.
 * The last tests check that items share memory where copies would be ruinous.
 */
#include "zldlib/LoadZLD.h"

#include "tests/support/Checks.h"
#include "tests/support/Documents.h"
#include "tests/zldlib/HandMade.h"
#include "zldlib/BoxTree.h"
#include "zldlib/boxes/SingleItemTypeReferenceBox.h"

using namespace ZLDLib;

namespace {

std::string Infe(int id, const std::string& type, const std::string& name = {})
{
    return Boxed("infe", "03000000", BigEndian(id, 4) + Hex("0000") + type + name + '\0');
}

std::string Iinf(const std::string& entries)
{
    // The count field stays 0000 whatever entries follow, and the sound document still loads, so
    // the entries have to be found from the boxes themselves.
    return Boxed("iinf", "00000000 0000", entries);
}

/// Item 7 is given these extents and items 2 and 9 sound ones.
std::string Iloc(const std::string& extents)
{
    // The byte 88 makes offsets and lengths eight bytes wide. Item 2 takes 0x18 = 24 bytes from
    // offset 0x19 = 25, right behind item 7, and so ends at 0x31 = 49, where item 9 lies with
    // length 0. `extents` must begin with its own two-byte count.
    return Boxed("iloc", "00000000 88 00 0003  0002 0000 0001 0000000000000019 0000000000000018"
                         "0009 0000 0001 0000000000000031 0000000000000000  0007 0000" +
                             extents);
}

/// Item 7 is given these associations and items 2 and 9 sound ones.
std::string Ipma(const std::string& associations)
{
    // An association byte has the required flag in its top bit and a one-based property index
    // below it: 86 is property 6, required. `associations` begins with its one-byte count, so in
    // `04 84 02 85 86` four follow, and 02 is the one without the flag.
    return Boxed("ipma", "00000000 00000003  0002 01 86  0009 01 83  0007" + associations);
}

std::string Iref(const std::string& fields, const std::string& more = {})
{
    return Boxed("iref", "00000000", Boxed("dimg", fields, more));
}

/// A document spelled out by hand: a 2 x 1 picture with the id 7, which refers to a JPEG image (2) and to
/// empty metadata (9). A test replaces one part of it.
struct Document {
    std::string ftyp = Boxed("ftyp", "'zld' 00 00000000 'mp41' 'krtc'");
    std::string hdlr = Boxed("hdlr", "00000000 00000000 'what' 00000000 00000000 00000000 00");
    std::string pitm = Boxed("pitm", "00000000 0007");
    std::string iinf = Iinf(Infe(2, "JPEG") + Infe(7, "Lzwe", "Main") + Infe(9, "exif") + Infe(5, "what"));
    std::string iloc = Iloc("0001 0000000000000000 0000000000000019");
    // The `thmb` box leads to item 5 and has to be passed over: following it would run into that
    // item's unknown type.
    std::string iref =
        Boxed("iref", "00000000", Boxed("thmb", "0002 0001 0005") + Boxed("dimg", "0007 0002 0002 0009"));
    std::string lein = Boxed("lein", "0001 0009 00 00 00");
    std::string ipma = Ipma("04 84 02 85 86");
    // Item 7 is one row: the length 0x11 = 17, then a zlib stream of that size. It holds a header,
    // a final stored block with its length 6 and the complement of that, six pixel bytes and their
    // Adler-32 sum. The halves of the sum are 2 + 4 + 7 + 11 + 16 + 22 = 62 = 0x3E and 1 + 1 + 2 +
    // 3 + 4 + 5 + 6 = 22 = 0x16, so a changed pixel needs a new sum.
    std::string idat = Boxed("idat", "0000000000000011 7801 01 0600 F9FF 010203 040506 003E0016"
                                     "'twenty-four other bytes.'");
    // When set, this replaces the whole `iprp` box, `ipma` included. An empty string leaves the
    // box out, which is not the same as no value.
    std::optional<std::string> iprp = {};

    [[nodiscard]] std::string Text() const
    {
        // The order gives the numbers that `Ipma` uses: 1 lein, 2 what, 3 exif, 4 lzwe, 5 pixi, 6
        // ispe. Inserting a property before another shifts them.
        const std::string properties =
            lein + Boxed("what", "") + Boxed("exif", "0001 0000") + Boxed("lzwe", "0001 0000 'rgbi'") +
            Boxed("pixi", "00000000 03 08 08 08") + Boxed("ispe", "00000000 00000002 00000001");
        const std::string boxes = hdlr + pitm + iinf + iloc + iref +
                                  iprp.value_or(Boxed("iprp", "", Boxed("ipco", "", properties) + ipma));
        return ftyp + Boxed("meta", "00000000", boxes) + idat;
    }

    [[nodiscard]] std::vector<LoadZLD::Item> Load() const { return LoadZLD().Load(Exactly(Text())); }
};

TEST(LoadZLD, LoadsADocumentSpelledOutByHand)
{
    const std::vector<LoadZLD::Item> items = Document().Load();
    ASSERT_EQ(items.size(), 3U);
    const LoadZLD::Item &main = items[0], &jpeg = items[1], &metadata = items[2];

    EXPECT_EQ(std::tuple(main.id, main.type, main.name), std::tuple(7U, ItemType::LZWE, "Main"));
    ASSERT_EQ(main.properties.size(), 4U);
    EXPECT_EQ(main.properties[0]->GetType(), "lzwe");
    // Property 2 is the unknown `what` box. As its association lacks the required flag, it leaves
    // a null and the later properties keep their places.
    EXPECT_EQ(main.properties[1], nullptr);
    EXPECT_EQ(LoadZLD::GetItemImageInfo(main), (ItemImageInfo{3, 8, 2, 1}));
    EXPECT_TRUE(SamePicture(LoadZLD::DecodeImageItem(main), PictureOf<Bgr24>(2, {{1, 2, 3}, {4, 5, 6}})));
    EXPECT_EQ(ErrorOf([&] { return LoadZLD::DecodeImageItem(main, ImageVariant::Mask); }),
              "IMAGE_DECODING_FAILED");

    EXPECT_EQ(std::tuple(jpeg.id, AsText(jpeg.data)), std::tuple(2U, "twenty-four other bytes."));
    EXPECT_EQ(LoadZLD::GetItemImageInfo(jpeg), (ItemImageInfo{0, 0, 2, 1}));
    EXPECT_EQ(ErrorOf([&] { return LoadZLD::DecodeImageItem(jpeg); }), "ITEM_ENCODER_NOT_FOUND");

    EXPECT_EQ(LoadZLD::GetItemImageInfo(metadata), std::nullopt);
    EXPECT_EQ(LoadZLD::DecodeImageItem(metadata), nullptr);
    const auto list = MakeMetadata<CMetadataList>();
    for (const LoadZLD::Item& item : items)
        LoadZLD::DecodeMetadataItem(item, *list);
    EXPECT_EQ(list->GetCount(), 0);

    EXPECT_TRUE(LoadZLD(LoadZLD::Mode::Copy).Load(Exactly(Document().Text())).empty());
}

TEST(LoadZLD, LoadsWhatOurWritersWrite)
{
    const CDIBPtr main = PhotoPicture(PF_BGR24, {37, 21});
    const CDIBPtr rendition = PhotoPicture(PF_GREY16, {9, 5});
    const auto metadata = SampleMetadata();
    const std::vector<LoadZLD::Item> items = LoadZLD().Load(MakeDocument({main, rendition}, metadata.get()));
    ASSERT_EQ(items.size(), 3U);
    EXPECT_TRUE(SamePicture(LoadZLD::DecodeImageItem(items[0]), main));
    EXPECT_TRUE(SamePicture(LoadZLD::DecodeImageItem(items[1]), rendition));

    const auto list = MakeMetadata<CMetadataList>();
    LoadZLD::DecodeMetadataItem(items[2], *list);
    EXPECT_EQ(list->GetCount(), 8);
    EXPECT_EQ(MetadataItem(list.get()).data, MetadataItem(metadata.get()).data);
}

TEST(LoadZLD, NamesTheRuleThatADocumentBreaks)
{
    // Cases that lack two parts pin down which one is missed first: `pitm`, `idat`, `iref`,
    // `iinf`, `iloc`, then `ipma`. Likewise the reference to 3 and 5 breaks two rules, and the
    // unknown type of 5 is named before the missing item 3.
    const Document sound;
    // The sound `idat` holds 49 bytes, so 0x31 = 49 bytes from offset 1 end one byte too far. 2
    // and 0xFFFFFFFFFFFFFFFF add up to 1 in 64 bits, so a check of the bare sum would let them
    // pass. With field widths of 00, FFFF extents take up no bytes, so their number itself has to
    // be refused. Index 7 is one beyond the six properties.
    const std::pair<Document, const char*> cases[] = {
        {{.ftyp = ""}, "UNKNOWN_FTYP_MAJOR_BRAND"},
        {{.ftyp = Boxed("ftyp", "'krtc' 00000000 'krtc'")}, "UNKNOWN_FTYP_MAJOR_BRAND"},
        {{.ftyp = Boxed("ftyp", "'zld' 00 00000000")}, "UNSUPPORTED_BRAND"},
        {{.ftyp = Boxed("ftyp", "'zld' 00 00000000 'zld '")}, "UNSUPPORTED_BRAND"},
        {{.ftyp = Boxed("ftyp", "'zld' 00 00000000 'zld' 00")}, ""},
        {{.ftyp = sound.ftyp + sound.hdlr}, "INVALID_HANDLER_TYPE"},
        {{.lein = Boxed("lein", "0002 0000 00 00 00")}, "INCOMPATIBLE_LEIN_VERSION"},
        {{.iprp = ""}, "IPRP_NOT_FOUND"},
        {{.iprp = Boxed("iprp", "00000008 'ipco'")}, "EMPTY_IPCO"},
        {{.iprp = sound.lein + Boxed("iprp", "", Boxed("ipco", "00000008 'what'"))}, "LEIN_NOT_FOUND"},
        {{.pitm = "", .idat = ""}, "PITM_NOT_FOUND"},
        {{.iref = "", .idat = ""}, "IDAT_NOT_FOUND"},
        {{.pitm = sound.pitm + sound.idat}, "EMPTY_IDAT"},
        {{.iinf = "", .iref = ""}, "IREF_NOT_FOUND"},
        {{.iref = Boxed("iref", "00000000")}, "EMPTY_IREF"},
        {{.iref = Iref("0002 0001 0007")}, "EMPTY_ITEM_REFERENCES"},
        {{.iinf = "", .iloc = ""}, "IINF_NOT_FOUND"},
        {{.iinf = Iinf("")}, "EMPTY_IINF"},
        {{.iref = Iref("0007 0002 0003 0002")}, "MISSING_ITEM_IDS"},
        {{.iref = Iref("0007 0002 0003 0005")}, "UNKNOWN_ITEM_TYPE"},
        {{.iloc = "", .ipma = ""}, "ILOC_NOT_FOUND"},
        {{.iloc = Boxed("iloc", "00000000 44 00 0000")}, "EMPTY_ILOC"},
        {{.iloc = Iloc("0000")}, "EMPTY_ITEM_EXTENTS"},
        {{.iloc = Boxed("iloc", "00000000 00 00 0001 0002 0000 0001")}, "EMPTY_ITEM_EXTENTS"},
        {{.iloc = Iloc("0002" + std::string(64, '0'))}, "INVALID_ITEM_EXTENT_NUMBER"},
        {{.iloc = Boxed("iloc", "00000000 00 00 0001 0007 0000 FFFF")}, "INVALID_ITEM_EXTENT_NUMBER"},
        {{.iloc = Iloc("0001 0000000000000001 0000000000000031")}, "INVALID_ITEM_EXTENT_LOCATION"},
        {{.iloc = Iloc("0001 0000000000000002 FFFFFFFFFFFFFFFF")}, "INVALID_ITEM_EXTENT_LOCATION"},
        {{.iloc = Iloc("0001 FFFFFFFFFFFFFFFF 0000000000000002")}, "INVALID_ITEM_EXTENT_LOCATION"},
        {{.iloc = Iloc("0001 0000000000000000 0000000000000000")}, "EMPTY_ITEM_DATA"},
        {{.ipma = ""}, "EMPTY_IPMA"},
        {{.ipma = Ipma("00")}, "EMPTY_ASSOCIATIONS"},
        {{.ipma = Boxed("ipma", "00000000 00000000")}, "EMPTY_ASSOCIATIONS"},
        {{.ipma = Ipma("01 00")}, "INVALID_ASSOCIATION_INDEX"},
        {{.ipma = Ipma("01 07")}, "INVALID_ASSOCIATION_INDEX"},
        {{.ipma = Ipma("01 82")}, "UNKNOWN_REQUIRED_PROPERTY"},
    };
    // An empty name means that the load succeeds, as the case with `zld` and its NUL among the
    // compatible brands must.
    for (int number = 0; const auto& test : cases)
        EXPECT_EQ(ErrorOf([&] { return test.first.Load(); }), test.second) << "case " << number++;
}

// The boxes inside `iref` use their type to name the kind of reference, so a file can call one
// `ftyp` or `pixi`. Code that trusted the type text and cast to the matching class would read the
// wrong object; the class itself has to be checked.
TEST(LoadZLD, DoesNotTakeAReferenceForTheBoxWhoseTypeItBears)
{
    using Reference = Boxes::SingleItemTypeReferenceBox<std::uint16_t>;
    for (const char* type : {"ftyp", "hdlr", "lein"}) {
        Reference impostor(type);
        EXPECT_EQ(ErrorOf([&] { CreateBox(type)->onRead(impostor); }), "UNKNOWN_BOX_TYPE") << type;
    }
    for (const char* type : {"pixi", "ispe"}) {
        const Boxes::BoxPtr properties[] = {std::make_shared<Reference>(type)};
        EXPECT_FALSE(LoadZLD::GetItemImageInfo({.type = ItemType::LZWE, .properties = properties})) << type;
    }
}

TEST(LoadZLD, RefusesADocumentThatIsCutShortAnywhere)
{
    const std::string whole = Document().Text();
    // The loop stops short of the full length, which loads. A fresh buffer for each length keeps
    // the rest of `whole` from hiding a read past the cut.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_NE(ErrorOf([&] { return LoadZLD().Load(Exactly(whole.substr(0, length))); }), "") << length;
}

TEST(LoadZLD, SaysWhenMetadataYieldsNothing)
{
    const auto decode = [](const DocumentItem& metadata) {
        const LoadZLD::Item item = {
            .type = ItemType::EXIF, .properties = metadata.properties, .data = metadata.data};
        return ErrorOf([&] { LoadZLD::DecodeMetadataItem(item, *MakeMetadata<CMetadataList>()); });
    };
    DocumentItem metadata = MetadataItem(nullptr);
    // Eight zero bytes are a complete payload with a record count of 0. Unlike the item without
    // any bytes in the first test, which passes in silence, this is an error.
    metadata.data = Exactly(BigEndian(0, 8));
    EXPECT_EQ(decode(metadata), "METADATA_DECODING_FAILED");
    metadata.properties = {nullptr};
    EXPECT_EQ(decode(metadata), "ITEM_ENCODER_NOT_FOUND");
}

TEST(LoadZLD, AnItemListedManyTimesIsHeldOnce)
{
    // The number still fits the two-byte count of the reference. A copy for each item would need
    // 60,001 x 1 MiB, about 59 GiB, for the names and as much again for the data.
    constexpr int kTimes = 60'000;
    const std::string large(1 << 20, 'x');
    std::string ids = BigEndian(kTimes, 2);
    for (int i = 0; i < kTimes; ++i)
        ids += BigEndian(7, 2);

    const std::vector<LoadZLD::Item> items = Document{.iinf = Iinf(Infe(7, "lzwe", large)),
                                                      .iloc = Iloc("0001 0000000000000000 0000000000100000"),
                                                      .iref = Iref("0007", ids),
                                                      .idat = Boxed("idat", "", large)}
                                                 .Load();
    ASSERT_EQ(items.size(), kTimes + 1U);
    EXPECT_TRUE(items.back().name == large && AsText(items.back().data) == large);
    EXPECT_TRUE(items.back().name.data() == items.front().name.data());
    EXPECT_EQ(items.back().data.data(), items.front().data.data());
    EXPECT_EQ(items.back().properties.data(), items.front().properties.data());
}

/// Items 1, 2, ... on these (offset, length) pairs, each with an `ipma` of its own.
Document WithExtents(const std::vector<std::pair<int, int>>& extents, const std::string& data)
{
    std::string entries, locations, ids, ipmas;
    for (int id = 0; const auto& [offset, length] : extents) {
        entries += Infe(++id, "exif");
        // BigEndian(1, 4) covers two fields, a data reference of 0 and an extent count of 1.
        // Offset and length are four bytes wide to match the 44 below.
        locations += BigEndian(id, 2) + BigEndian(1, 4) + BigEndian(offset, 4) + BigEndian(length, 4);
        ids += BigEndian(id, 2);
        ipmas += Boxed("ipma", "00000000 00000001", BigEndian(id, 2) + "\1\3");
    }
    // Item 1 is the primary item and refers to the others, so its own two-byte id is cut from the
    // list. `extents` must therefore hold at least one pair.
    return {.pitm = Boxed("pitm", "00000000 0001"),
            .iinf = Iinf(entries),
            .iloc = Boxed("iloc", "00000000 44 00", BigEndian(extents.size(), 2) + locations),
            .iref = Iref("0001", BigEndian(extents.size() - 1, 2) + ids.substr(2)),
            .ipma = ipmas,
            .idat = Boxed("idat", "", data)};
}

TEST(LoadZLD, ItemsGetTheirOwnBytesHoweverTheirExtentsOverlap)
{
    const std::string data = "0123456789abcdefghij";
    // The pairs are out of order on purpose: {2, 6} encloses {3, 2} and overlaps {6, 4}, {10, 1}
    // begins where {6, 4} ends, {14, 4} and {14, 1} share a start, and the empty {20, 0} sits at
    // the very end of the 20 bytes.
    const std::vector<std::pair<int, int>> extents = {{14, 4}, {3, 2},  {2, 6},  {4, 0},
                                                      {6, 4},  {20, 0}, {10, 1}, {14, 1}};
    const std::vector<LoadZLD::Item> items = WithExtents(extents, data).Load();
    for (std::size_t i = 0; i < extents.size(); ++i)
        EXPECT_EQ(AsText(items.at(i).data), data.substr(extents[i].first, extents[i].second));
}

TEST(LoadZLD, VeryManyItemsShareOneCopyOfTheBytes)
{
    constexpr int kItems = 10'000;
    constexpr int kLength = 1 << 20;
    std::vector<std::pair<int, int>> extents;
    // Item i runs from offset i to the end of the data, so separate copies would come to almost 10
    // GiB.
    for (int i = 0; i < kItems; ++i)
        extents.emplace_back(i, kLength - i);

    const std::vector<LoadZLD::Item> items = WithExtents(extents, std::string(kLength, 'x')).Load();
    ASSERT_EQ(std::ssize(items), kItems);
    EXPECT_EQ(items.back().data.data(), items.front().data.data() + kItems - 1);
}

} // namespace
