/*
 * Builds whole documents in memory from pictures and metadata. Each picture or metadata list is
 * first encoded into a DocumentItem, and AssembleDocument then derives the boxes from the list of
 * items. The box builders share no table of ids or offsets: each walks the same list in the same
 * order and counts for itself, so a change to the numbering or order in one must be made in all.
 */
#include "tests/support/Documents.h"

#include "Common/Metadata/BlobItems.h"
#include "Common/Metadata/ChainItems.h"
#include "Common/Metadata/ValueItems.h"
#include "Common/PImage/core/CDIB.h"
#include "zldlib/boxes/FTYP.h"
#include "zldlib/boxes/IDAT.h"
#include "zldlib/boxes/IINF.h"
#include "zldlib/boxes/ILOC.h"
#include "zldlib/boxes/IPRP.h"
#include "zldlib/boxes/IREF.h"
#include "zldlib/boxes/ISPE.h"
#include "zldlib/boxes/LEIN.h"
#include "zldlib/boxes/META.h"
#include "zldlib/boxes/PITM.h"
#include "zldlib/boxes/PIXI.h"
#include "zldlib/encoders/CreateEncoder.h"

#include <numeric>

using namespace ZLDLib;
using namespace ZLDLib::Boxes;
using namespace std::string_view_literals;

namespace {

constexpr std::uint32_t kPrimaryId = 1;

BoxPtr Brands()
{
    auto ftyp = std::make_shared<FTYP>();
    ftyp->SetInfo({"zld", 0, {"zld", "krtc"}});
    return ftyp;
}

BoxPtr PrimaryItem()
{
    auto pitm = std::make_shared<PITM>();
    pitm->itemId = kPrimaryId;
    return pitm;
}

// Gives item n of the list the id n + 1, as Locations and Properties do.
BoxPtr TypesAndNames(const std::vector<DocumentItem>& items)
{
    auto iinf = std::make_shared<IINF>();
    for (std::uint32_t id = kPrimaryId; const DocumentItem& item : items) {
        auto infe =
            std::make_shared<INFE>(INFE::Entry{.itemId = id++, .itemType = item.type, .itemName = item.name});
        // In the ISO base media format, version 2 is the entry that has an item type beside a
        // 16-bit id.
        infe->version = 2;
        iinf->AddChild(infe);
    }
    return iinf;
}

// Derives each place from the sizes before it: data of 100, 40 and 7 bytes gets the offsets 0, 100
// and 140. This holds only while Data joins the items in list order without gaps.
BoxPtr Locations(const std::vector<DocumentItem>& items)
{
    auto iloc = std::make_shared<ILOC>();
    // Offsets and lengths are written in 4 bytes, which bounds the data to what 32 bits can
    // address.
    iloc->offsetSize = iloc->lengthSize = 4;
    std::uint64_t offset = 0;
    for (std::uint32_t id = kPrimaryId; const DocumentItem& item : items) {
        iloc->AddItem({.itemId = id++, .extents = {{.offset = offset, .length = item.data.size()}}});
        offset += item.data.size();
    }
    return iloc;
}

BoxPtr References(const std::vector<DocumentItem>& items)
{
    // The list must not be empty, or the unsigned size would wrap round. Three items give the
    // references 2 and 3.
    std::vector<std::uint16_t> others(items.size() - 1);
    std::iota(others.begin(), others.end(), kPrimaryId + 1);
    auto iref = std::make_shared<IREF>();
    iref->AddChild(std::make_shared<SingleItemTypeReferenceBox<std::uint16_t>>("dimg", kPrimaryId, others));
    return iref;
}

// Puts the properties of all items into one list and ties each item to its own by index.
BoxPtr Properties(const std::vector<DocumentItem>& items)
{
    auto iprp = std::make_shared<IPRP>();
    auto lein = std::make_shared<LEIN>();
    lein->majorVersion = 1;
    // Takes index 1 and is tied to no item, so the items' properties start at 2.
    iprp->properties.AddChild(lein);

    std::vector<IPMA::Entry> entries;
    for (std::uint32_t id = kPrimaryId; const DocumentItem& item : items) {
        entries.push_back({id++, {}});
        for (const BoxPtr& property : item.properties) {
            iprp->properties.AddChild(property);
            // Indices count from 1, so the size after adding is the index of the property just
            // added. With three properties an item, the first gets 2 to 4 and the second 5 to 7.
            const auto index = static_cast<std::uint16_t>(iprp->properties.GetChildren().size());
            entries.back().associations.push_back({.propertyIndex = index, .essential = true});
        }
    }
    auto ipma = std::make_shared<IPMA>(std::move(entries));
    ipma->SetFlags(IPMA::kWideIndices);
    iprp->AddChild(ipma);
    return iprp;
}

BoxPtr Data(const std::vector<DocumentItem>& items)
{
    auto idat = std::make_shared<IDAT>();
    for (const DocumentItem& item : items)
        idat->data.insert(idat->data.end(), item.data.begin(), item.data.end());
    return idat;
}

ExifChain SampleExif()
{
    constexpr std::uint16_t kAscii = 2, kShort = 3;
    constexpr std::uint16_t kDescription = 0x010E, kOrientation = 0x0112;
    // The suffix keeps the written zero in the length, which makes 9: Exif counts the terminator
    // of a text.
    constexpr std::string_view kText = "A sample\0"sv;

    ExifChain chain;
    chain.Append(kDescription, kAscii, kText.size(), AsBytes(kText));
    chain.Append(kOrientation, kShort, 1, 1);
    return chain;
}

// Used for two kinds of item, which the title tells apart.
IptcChain SampleRecords(std::string_view title)
{
    constexpr std::uint32_t kTitle = 0x0205, kKeywords = 0x0219;

    IptcChain chain;
    chain.Append(kTitle, {title});
    chain.Append(kKeywords, {"gradient", "tiles"});
    return chain;
}

} // namespace

DocumentItem ImageItem(const CDIBPtr& picture, ImageVariant variant)
{
    auto ispe = std::make_shared<ISPE>();
    ispe->width = picture->GetWidth();
    ispe->height = picture->GetHeight();

    // 5-5-5 has no whole number of bits a channel, and one channel of 16 bits would mean grey.
    const int channels = picture->GetFormat() == PF_RGB555 ? 2 : picture->GetChannelCount();
    // One entry a channel: 24 bits in 3 channels give 8, 8, 8, and the 16 bits of 5-5-5 give 8, 8.
    auto pixi = std::make_shared<PIXI>(Bytes(channels, picture->GetBitsPerPixel() / channels));

    const auto encoder = Encoders::CreateImageEncoder(ItemType::LZWE, variant);
    return {"lzwe", "Image", {encoder->CreateEncoderBox(), ispe, pixi}, encoder->Encode(picture).value()};
}

DocumentItem MetadataItem(const MD_MetadataList* metadata)
{
    const auto encoder = Encoders::CreateEXIFEncoder(ItemType::EXIF);
    return {"exif", "Metadata", {encoder->CreateEncoderBox()}, encoder->Encode(metadata)};
}

// Needs at least two items, because the first one refers to all the others.
Bytes AssembleDocument(const std::vector<DocumentItem>& items)
{
    auto meta = std::make_shared<META>();
    meta->handler.SetInfo({.handlerType = "pict"});
    for (const BoxPtr& box :
         {PrimaryItem(), TypesAndNames(items), Locations(items), References(items), Properties(items)})
        meta->AddChild(box);

    Container root;
    root.AddChild(Brands());
    root.AddChild(meta);
    root.AddChild(Data(items));

    // The size is taken once, so every box must be complete by now.
    IO::OutputBufferStream stream(root.ChildrenSize());
    root.WriteChildren(stream);
    return std::move(stream).GetBuffer();
}

Bytes MakeDocument(const std::vector<CDIBPtr>& pictures, const MD_MetadataList* metadata)
{
    std::vector<DocumentItem> items;
    for (const CDIBPtr& picture : pictures)
        items.push_back(ImageItem(picture));
    // Added even when the list is null, so one picture already makes the two items that
    // AssembleDocument needs. After n pictures its id is n + 1.
    items.push_back(MetadataItem(metadata));
    return AssembleDocument(items);
}

MetadataRef<CMetadataList> SampleMetadata()
{
    // The array keeps the items alive until all have been added.
    const MetadataItemRef items[] = {
        MakeMetadata<CExifMetadataItem>(SampleExif()),
        MakeMetadata<CIptcMetadataItem>(SampleRecords("Sample")),
        MakeMetadata<CBlobMetadataItem>(MD_KIND_COLOUR_PROFILE, AsBytes("stands for\0a profile"sv)),
        MakeMetadata<CBlobMetadataItem>(MD_KIND_AUDIO, AsBytes("stands for a sound")),
        MakeMetadata<CStringMetadataItem>(MD_KIND_XMP, "<xmpmeta/>"),
        MakeMetadata<CKrtMetadataItem>(SampleRecords("Maker's sample")),
        MakeMetadata<CThumbnailSizeMetadata>(160),
        MakeMetadata<CMakerNoteOffsetMetadata>(726),
    };
    auto list = MakeMetadata<CMetadataList>();
    for (const MetadataItemRef& item : items)
        list->Add(item.get());
    return list;
}
