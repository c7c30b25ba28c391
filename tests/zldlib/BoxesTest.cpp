/*
 * Tests how boxes of the ZLD container are read from bytes, searched and written back. The inputs
 * are short texts of hex digits and quoted characters, which helpers turn into bytes; Boxed puts
 * the length and the type in front. Parse reads them into a root Container and Written turns a
 * container or a single box back into bytes, so many tests simply compare the two. The others
 * check the error names, the nesting limit, which record wins when an item has several, and which
 * numbers the writer refuses.
 */
#include "tests/zldlib/HandMade.h"
#include "zldlib/BoxTree.h"
#include "zldlib/boxes/EnumeratedBox.h"
#include "zldlib/boxes/FTYP.h"
#include "zldlib/boxes/IDAT.h"
#include "zldlib/boxes/IINF.h"
#include "zldlib/boxes/ILOC.h"
#include "zldlib/boxes/IPRP.h"
#include "zldlib/boxes/IREF.h"
#include "zldlib/boxes/LEIN.h"
#include "zldlib/boxes/META.h"
#include "zldlib/boxes/PITM.h"

#include <gtest/gtest.h>

using namespace ZLDLib;
using namespace ZLDLib::Boxes;

namespace {

// The meta boxes below need a handler to be accepted. Its numbers all differ, so that one lost or
// swapped on the way would show when the box is written back.
const std::string kHandler = Boxed("hdlr", "00000000 00000001 'pict' 00000002 00000003 00000004 'name' 00");

// Reads a sequence of top-level boxes. The root is just a list around them and has no header of
// its own.
std::unique_ptr<Container> Parse(std::string_view boxes)
{
    const Bytes bytes = Exactly(boxes);
    IO::InputBufferStream stream(bytes);
    auto root = std::make_unique<Container>();
    // This has to be set before reading, as it makes the objects for the boxes that are found.
    root->SetChildFactory(CreateBox);
    root->ReadChildren(stream);
    return root;
}

// Reads one box of type T and returns it. The root is gone afterwards, but the shared pointer
// keeps the box alive.
template <class T>
std::shared_ptr<T> ParseAs(std::string_view fields, const std::string& more = {})
{
    return Parse(Boxed(std::string(T::kType), fields, more))->FindBox<T>();
}

std::string Written(const Container& root)
{
    IO::OutputBufferStream stream(root.ChildrenSize());
    root.WriteChildren(stream);
    // The buffer was sized by ChildrenSize, so leftover bytes mean that the computed size and the
    // written data disagree.
    EXPECT_EQ(stream.Remaining(), 0U);
    return std::string(AsText(stream.GetBuffer()));
}

// Goes through a container so that a single box is written with its header, just as it would be
// inside a file.
std::string Written(BoxPtr box)
{
    Container root;
    root.AddChild(std::move(box));
    return Written(root);
}

// Wraps the fields of one infe box in an iinf of version 0 with a count of 1.
std::string Iinf(const std::string& infe)
{
    return Boxed("iinf", "00000000 0001", Boxed("infe", infe));
}

// Wraps from the inside out: two levels around x give ipco(ipco(x)), and 0 levels return x
// unchanged.
std::string Nested(int levels, std::string boxes)
{
    while (levels-- > 0)
        boxes = Boxed("ipco", "", boxes);
    return boxes;
}

/// Every box in every version, with no byte to spare.
const std::vector<std::string> kSoundBoxes = {
    Boxed("ftyp", "'zld' 00 00000007 'mp41' 'krtc'"),
    kHandler,
    Boxed("meta", "00000000", kHandler + Boxed("pitm", "00 000005 0102")),
    Boxed("meta", "00000000", kHandler + Hex("00000001 'idat' 0000000000000012 'ab'")),
    Boxed("pitm", "01 000000 01020304"),
    Iinf("00 000000 0102 0304 'name' 00 'type' 00 'encoding' 00"),
    Iinf("01 000000 0102 0304 00 00 00"),
    Iinf("02 000000 0102 0304 'lzwe' 'name' 00"),
    Iinf("02 000000 0102 0304 'mime' 'name' 00 'type' 00 'encoding' 00"),
    Iinf("03 000000 01020304 0506 'uri' 00 'name' 00 'where' 00"),
    Boxed("iinf", "01 000000 00000003", Boxed("infe", "02 000000 0001 0000 'uri ' 00")),
    Boxed("iloc", "00 000000 48 44 0001  0102 0304 00000005 0001 00000006 0000000000000007"),
    Boxed("iloc", "01 000000 84 82 0001  0102 0001 0304 0000000000000005 0001"
                  "0000000000000006 0000000000000007 00000008"),
    Boxed("iloc", "02 000000 24 04 00000001  01020304 0002 0506 0002 00000001 00000002 00000003 00000004"),
    Boxed("iloc", "00 000000 00 00 0002  0001 0000 FFFF  0002 0000 0003"),
    Boxed("iref", "00 000000", Boxed("thmb", "0001 0002 0003 0004")),
    Boxed("iref", "01 000000", Boxed("dimg", "00000001 00000001 00010002")),
    Boxed("iprp", "",
          Boxed("ipco", "", Boxed("rgbc", "0001 0002")) + Boxed("ipma", "00 000000 00000001 0102 02 83 7F")),
    Boxed("ipma", "01 000001 00000002 01020304 02 8003 7FFF 00000005 00"),
    Boxed("ispe", "00000000 01020304 05060708"),
    Boxed("pixi", "00000000 03 05 06 05"),
    Boxed("pixi", "00000000 00"),
    Boxed("lzwe", "0102 0304 'rgb' 00"),
    Boxed("lein", "0001 0002 00 F09F8EA8 00 'second' 00"),
    Boxed("adjl", "0001 0000 FFFFFFFF"),
    Boxed("adjl", "0001 0000 0000001F"),
    Boxed("txtl", "0001 0000 00000004"),
    Boxed("lfxi", "0001 0000 00000005"),
    Boxed("mskc", "0001 0002"),
    Boxed("lryi", "0001 0002"),
    Boxed("exif", "0001 0002"),
    Boxed("gdls", "0001 0002"),
};

TEST(Boxes, WriteWhatTheyReadAndMissTheirLastByte)
{
    for (const std::string& box : kSoundBoxes) {
        SCOPED_TRACE(testing::PrintToString(box));
        EXPECT_EQ(Written(*Parse(box)), box);
        // Characters 4 to 7 are the type, and the body starts at 8. Taking size - 9 characters
        // drops the last byte: a box of 12 bytes keeps 3 of its 4 body bytes. Boxed writes a new
        // length of 11, so the box itself is too short for its fields, rather than the input being
        // cut off.
        const std::string shortened = Boxed(box.substr(4, 4), "", box.substr(8, box.size() - 9));
        EXPECT_EQ(ErrorOf([&] { return Parse(shortened); }), kOutOfBytes);
    }
}

TEST(Boxes, ForgetWhatMeansNothingToThem)
{
    const std::string marker = Boxed("exif", "0001 0000");
    // Each pair holds what is read and what is written. A length of 0 means up to the end and a
    // length of 1 means that 64 bits follow, here 0x14 = 20 bytes; both come back as a plain
    // 12-byte box. Spare bytes, unknown boxes and unused versions or flags are dropped. The
    // handler in meta claims a length of FFFFFFFF, yet the marker behind it is still found. Of
    // FFF2 in iloc only the low four bits remain.
    const std::pair<std::string, std::string> cases[] = {
        {Hex("00000000 'exif' 0001 0000"), marker},
        {Hex("00000001 'exif' 0000000000000014 0001 0000"), marker},
        {Boxed("exif", "0001 0000 'spare'") + Boxed("mdat", "'unknown'") + marker, marker + marker},
        {Boxed("ispe", "02 000001 00000001 00000002"), Boxed("ispe", "00000000 00000001 00000002")},
        {Boxed("pixi", "02 000001 00"), Boxed("pixi", "00000000 00")},
        {Boxed("meta", "02 000001 FFFFFFFF 'hdlr' 02 000001", kHandler.substr(12) + marker),
         Boxed("meta", "00000000", kHandler + marker)},
        {Boxed("iloc", "01 000000 00 00 0001 0001 FFF2 0000 0000"),
         Boxed("iloc", "01 000000 00 00 0001 0001 0002 0000 0000")},
    };
    for (const auto& [stored, written] : cases)
        EXPECT_EQ(Written(*Parse(stored)), written);
}

TEST(Boxes, NameWhatIsWrongWithThem)
{
    // A length must cover its own header, so 7 fails, as does 0x0F in the 64-bit form, whose
    // header takes 16 bytes. The counts of FFFFFFFF have no records behind them and must end as
    // missing bytes, not as a huge allocation. The enum cases lie just outside the accepted
    // values: adjl takes FFFFFFFF and 0 to 1F in kSoundBoxes or its neighbours, and here refuses
    // 20 and FFFFFFFE.
    const std::pair<std::string, const char*> cases[] = {
        {Hex("00000002 'exif' 00010000"), kOutOfBytes},
        {Hex("00000007 'what' 00010000"), kOutOfBytes},
        {Hex("00000009 'what'"), kOutOfBytes},
        {Hex("00000001 'what' 000000000000000F 00"), kOutOfBytes},
        {Hex("00000001 'idat' FFFFFFFFFFFFFFFF 00"), kOutOfBytes},
        {Boxed("iprp", "00000000 'ipco'"), kOutOfBytes},
        {Boxed("iprp", "00000009 'ipco'"), kOutOfBytes},
        {Boxed("iloc", "02 000000 00 00 FFFFFFFF"), kOutOfBytes},
        {Boxed("ipma", "00 000000 FFFFFFFF"), kOutOfBytes},
        {Boxed("iref", "01 000000", Boxed("dimg", "00000001 FFFFFFFF")), kOutOfBytes},
        {Boxed("meta", "00000000", Boxed("pitm", "00000000 0001")), "META_HDLR_NOT_FOUND"},
        {Boxed("iprp", "", Boxed("ipma", "00000000 00000000")), "IPRP_IPCO_NOT_FOUND"},
        {Boxed("pitm", "02 000000"), "PITM_INVALID_VERSION"},
        {Boxed("iinf", "02 000000"), "IINF_INVALID_VERSION"},
        {Iinf("04 000000"), "INFE_INVALID_VERSION"},
        {Boxed("iloc", "03 000000"), "ILOC_INVALID_VERSION"},
        {Boxed("iref", "02 000000"), "IREF_INVALID_VERSION"},
        {Boxed("ipma", "02 000000"), "IPMA_INVALID_VERSION"},
        {Boxed("lein", "0001 0000 01 00 00"), "INVALID_ENUM"},
        {Boxed("adjl", "0001 0000 00000020"), "INVALID_ENUM"},
        {Boxed("adjl", "0001 0000 FFFFFFFE"), "INVALID_ENUM"},
        {Boxed("txtl", "0001 0000 00000005"), "INVALID_ENUM"},
        {Boxed("txtl", "0001 0000 FFFFFFFF"), "INVALID_ENUM"},
        {Boxed("lfxi", "0001 0000 00000006"), "INVALID_ENUM"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ErrorOf([&] { return Parse(test.first); }), test.second)
            << testing::PrintToString(test.first);
}

TEST(Boxes, NestNoDeeperThan32Levels)
{
    const std::string twoLevels = Boxed("iprp", "", Boxed("ipco", ""));
    // Both parts reach exactly 32 containers, the second as 30 + 2. The handler inside the first
    // is no container and does not count. Having two deep parts side by side shows that the depth
    // goes down again after the first.
    EXPECT_EQ(ErrorOf([&] { return Parse(Nested(32, kHandler) + Nested(30, twoLevels)); }), "");
    EXPECT_EQ(ErrorOf([&] { return Parse(Nested(33, "")); }), "INVALID_VALUE");
    // The iprp counts as a level as well, which makes 33 with the 32 inside it.
    EXPECT_EQ(ErrorOf([&] { return Parse(Boxed("iprp", "", Nested(32, ""))); }), "INVALID_VALUE");
}

TEST(Boxes, AreFoundDepthFirstAmongChildrenOnly)
{
    const auto pitm = [](int id) { return Boxed("pitm", "00000000", BigEndian(id, 2)); };
    // Each pitm has its own number, so the result tells which one was found. The type iinf appears
    // twice: first inside iref, where it names a kind of reference, and then as a real box.
    const auto root =
        Parse(Boxed("what", "", pitm(1)) + Boxed("iprp", "", Boxed("ipco", "", pitm(2))) +
              Boxed("meta", "00000000", kHandler + pitm(3)) + pitm(4) +
              Boxed("iref", "00000000", Boxed("iinf", "0001 0000")) + Boxed("iinf", "00000000 0000"));
    // An unknown box leaves a null entry among the children, so code that walks the list has to
    // expect null.
    EXPECT_EQ(root->GetChildren().front(), nullptr);
    // Number 1 is in an unknown box and 2 among the properties in ipco, and neither is searched.
    // Number 3 inside meta comes before 4, although 4 is nearer to the root.
    EXPECT_EQ(root->FindBox<PITM>()->itemId, 3U);
    // The handler is present in meta, but the search does not see it because it is not one of the
    // children of meta.
    EXPECT_EQ(root->FindBox<HDLR>(), nullptr);
    EXPECT_EQ(root->FindBox<IINF>(), nullptr) << "the first box of that type is a reference";
}

TEST(Boxes, PutEachFieldWhereItBelongs)
{
    const auto iinf =
        Parse(Iinf("02 000000 0102 0304 'mime' 'name' 00 'type' 00 'encoding' 00"))->FindBox<IINF>();
    // The entry belongs to iinf, which has to stay alive while this reference is used.
    const INFE::Entry& entry = *iinf->FindEntry(0x0102);
    EXPECT_EQ(entry.protectionIndex, 0x0304);
    EXPECT_EQ(entry.itemName + '/' + entry.contentType + '/' + entry.contentEncoding, "name/type/encoding");

    // The digits 48 44 give the field widths: 4 bytes for offsets, 8 for lengths, 4 for base
    // offsets and 4 for indexes. The values run from 1 to 6 in reading order, so two swapped
    // fields would show.
    const auto iloc =
        ParseAs<ILOC>("01 000000 48 44 0001 0009 0001 0002 00000003 0001 00000004 00000005 0000000000000006");
    const ILOC::Item& item = iloc->GetItems().at(0);
    EXPECT_EQ(std::tuple(item.constructionMethod, item.dataReferenceIndex, item.baseOffset),
              std::tuple(1, 2, 3U));
    EXPECT_EQ(iloc->GetExtents(9), (std::vector<ILOC::Item::Extent>{{.index = 4, .offset = 5, .length = 6}}));

    // F09F8EA8 is the UTF-8 form of U+1F3A8. It needs two UTF-16 units, so this also covers
    // characters beyond 16 bits.
    const auto lein = ParseAs<LEIN>("0001 0002 00 F09F8EA8 00 'second' 00");
    EXPECT_EQ(std::tuple(lein->majorVersion, lein->minorVersion), std::tuple(1, 2));
    EXPECT_EQ(lein->firstText + u'/' + lein->secondText, u"\U0001F3A8/second");
}

TEST(Boxes, SettleWhichOfTwoRecordsForAnItemCounts)
{
    const auto infe = [](const std::string& name) {
        return Boxed("infe", "02000000 0005 0000 'lzwe'", name + '\0');
    };
    // The count says 9 while only three boxes follow, one of them unknown. The boxes themselves
    // decide what is in the list.
    const auto iinf = ParseAs<IINF>("00000000 0009", Boxed("what", "") + infe("first") + infe("second"));
    EXPECT_EQ(iinf->FindEntry(5)->itemName, "first");
    EXPECT_EQ(iinf->FindEntry(6), nullptr);

    const auto iloc = ParseAs<ILOC>("00000000 40 00 0002  0005 0000 0001 00000001  0005 0000 0001 00000002");
    // As in iinf, the first record for an item counts.
    EXPECT_EQ(iloc->GetExtents(5).at(0).offset, 1U);

    const auto iref =
        ParseAs<IREF>("00000000", Boxed("dimg", "0004 0001 0001") + Boxed("thmb", "0005 0002 0003 0002") +
                                      Boxed("dimg", "0005 0001 0009"));
    // Only the first reference box from item 5 is used, with its targets in stored order; the
    // later dimg is not added to it.
    EXPECT_EQ(iref->GetReferences(5), (std::vector<std::uint32_t>{3, 2}));
    // The references were read with 16-bit numbers, as version 0 has them. Under another version
    // they no longer fit the box and are not returned.
    for (const std::uint8_t otherVersion : {1, 2}) {
        iref->version = otherVersion;
        EXPECT_TRUE(iref->GetReferences(5).empty());
    }

    const auto iprp = ParseAs<IPRP>(
        "00000008 'ipco'", Boxed("ipma", "00000000 00000002  0005 01 01  0006 01 82") + Boxed("what", "") +
                               Boxed("ipma", "00000001 00000002  0005 02 8103 0004  0005 01 0005"));
    using Associations = std::vector<IPMA::Association>;
    // The rule has two parts: a later ipma box wins over an earlier one, but inside one box the
    // first record wins. So 5 gets neither the 1 from the first box nor the 5 from the last
    // record. The top bit is the flag, which splits 0x8103 into true and 0x103.
    EXPECT_EQ(iprp->GetAssociations(5), (Associations{{0x103, true}, {4, false}}));
    // The later box says nothing about item 6, so the earlier one still counts: 0x82 is true and
    // 2.
    EXPECT_EQ(iprp->GetAssociations(6), (Associations{{2, true}}));
}

// Without widths an extent takes no bytes, so a tiny box can claim 65535 of them. Storing just the
// count keeps memory small; GetExtents still returns the full number.
TEST(Boxes, ExtentsOfNoWidthAreCountedButNotStored)
{
    const auto iloc = ParseAs<ILOC>("00000000 00 00 0001  0001 0000 FFFF");
    EXPECT_EQ(iloc->GetItems().at(0).extents.capacity(), 0U);
    EXPECT_EQ(iloc->GetExtents(1).size(), 0xFFFFU);
}

TEST(Boxes, AdoptOnlyTheirOwnKindOfChild)
{
    const auto iinf = std::make_shared<IINF>();
    const auto iref = std::make_shared<IREF>();
    const auto iprp = std::make_shared<IPRP>();
    // The version decides the width of the item numbers, so this iref takes the 32-bit reference
    // and leaves the 16-bit one.
    iref->version = 1;
    const BoxPtr children[] = {nullptr, std::make_shared<INFE>(INFE::Entry{7}), std::make_shared<IPMA>(),
                               std::make_shared<SingleItemTypeReferenceBox<std::uint16_t>>("slim"),
                               std::make_shared<SingleItemTypeReferenceBox<std::uint32_t>>("wide")};
    // Every parent is offered every child, null included, and each has to keep exactly one.
    for (const BoxPtr& child : children) {
        iinf->AddChild(child);
        iref->AddChild(child);
        iprp->AddChild(child);
    }
    EXPECT_EQ(Written(iinf), Iinf("00000000 0007 0000 00 00 00"));
    EXPECT_NE(iinf->FindEntry(7), nullptr);
    EXPECT_EQ(Written(iref), Boxed("iref", "01000000", Boxed("wide", "00000000 00000000")));
    // The ipco is written although none was added, and it comes before the ipma.
    EXPECT_EQ(Written(iprp), Boxed("iprp", "00000008 'ipco'", Boxed("ipma", "00000000 00000000")));
}

TEST(Boxes, WriteWhatOnlyAWriterCanAskFor)
{
    const auto ftyp = std::make_shared<FTYP>();
    // Brands have exactly four characters: shorter ones are filled up with zero bytes and longer
    // ones are cut.
    ftyp->SetInfo({"ab", 1, {"longer"}});
    EXPECT_EQ(ftyp->GetInfo().majorBrand, Hex("'ab' 0000"));
    EXPECT_EQ(Written(ftyp), Boxed("ftyp", "'ab' 0000 00000001 'long'"));

    const auto idat = std::make_shared<IDAT>();
    idat->data = {1, 2};
    // The length is then written as 0, so such a box has to be the last one.
    idat->extendsToEnd = true;
    EXPECT_EQ(Written(idat), Hex("00000000 'idat' 0102"));
}

TEST(Boxes, RefuseToWriteANumberTooLargeForTheirVersion)
{
    const auto pitm = std::make_shared<PITM>();
    // One more than fits in the 16 bits that version 0 has for an item number.
    pitm->itemId = 0x1'0000;
    const auto iloc = std::make_shared<ILOC>();
    iloc->lengthSize = 4;
    // This length needs 33 bits, but lengthSize allows 4 bytes.
    iloc->AddItem({.extents = {{.length = 0x1'0000'0000}}});
    const auto overwide = std::make_shared<ILOC>();
    // The width itself is stored in four bits, which hold at most 15.
    overwide->offsetSize = 16;
    const auto ipma = [](IPMA::Entry entry) { return std::make_shared<IPMA>(std::vector{std::move(entry)}); };

    // The last two cases are limits of ipma: a one-byte association has 7 bits for its number, so
    // 0x80 is too large, and the number of associations is one byte, so 256 is too many.
    const BoxPtr boxes[] = {pitm,
                            iloc,
                            overwide,
                            std::make_shared<INFE>(INFE::Entry{0x1'0000}),
                            ipma({0x1'0000, {}}),
                            ipma({1, {{0x80, false}}}),
                            ipma({1, std::vector<IPMA::Association>(256)})};
    for (const BoxPtr& box : boxes)
        EXPECT_EQ(ErrorOf([&] { return Written(box); }), "INVALID_VALUE") << box->GetType();

    const auto mebibyte = std::make_shared<IDAT>();
    mebibyte->data.resize(1 << 20);
    IPCO huge;
    // The same box is added 4096 times, so the size passes 32 bits while the data takes just one
    // mebibyte. The bodies alone make 4096 * 2^20 = 2^32 bytes, one more than the largest 32-bit
    // length.
    for (int i = 0; i < 4096; ++i)
        huge.AddChild(mebibyte);
    EXPECT_EQ(ErrorOf([&] { return huge.GetSize(); }), "INVALID_VALUE");
}

} // namespace
