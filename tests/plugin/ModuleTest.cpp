/*
 * Drives the loaded module through its exported functions and checks return codes, filled records,
 * decoded pixels and metadata. Most expected pixels are made here from the source pictures, by
 * converting and resampling them with the program's own filters, and are compared with the decoded
 * page as packed bytes. A digest in one test ties the pixels to a fixed value as well, which
 * catches a change that the decoder and those filters share.
 */
#include "Common/PImage/core/Alpha.h"
#include "Common/PImage/core/ConvertDIB.h"
#include "Common/PImage/filters/resample/CResample.h"
#include "host/MetadataList.h"
#include "platform/FileContents.h"
#include "tests/plugin/ModuleFixture.h"

#include <cstring>

namespace {

// Brings a picture into the form that Decode returns, so that the two compare byte for byte. The
// released block passes to Host::Page.
std::vector<std::uint8_t> Packed(const CDIBPtr& picture)
{
    const Host::Page page(picture->CopyToGlobalMemory().release());
    return {page.Bytes().begin(), page.Bytes().end()};
}

CDIBPtr Hermite(const CDIBPtr& picture, Size size)
{
    // A picture that already has the size is not resampled, since the comparison is exact and the
    // decoder is expected to return such a page unchanged.
    if (picture->GetSize() == size)
        return picture;
    const CResampleParams params({size.width, size.height, ResampleMethod::Hermite});
    return CResample().Run(picture, &params);
}

std::vector<MD_Guid> KindsIn(const Host::MetadataList& list)
{
    std::vector<MD_Guid> kinds;
    std::ranges::transform(list.Items(), std::back_inserter(kinds), Host::MetadataList::KindOf);
    return kinds;
}

// The order counts, because the lists are compared element by element or as raw bytes.
const std::vector<MD_Guid> kOfferedKinds = {MD_KIND_EXIF,  MD_KIND_IPTC, MD_KIND_COLOUR_PROFILE,
                                            MD_KIND_AUDIO, MD_KIND_XMP,  MD_KIND_KRT};

bool HoldsOfferedKinds(const Host::GlobalBlock& block)
{
    // Six kinds of 16 bytes each make the 96.
    return std::memcmp(block.Data(), kOfferedKinds.data(), 96) == 0;
}

TEST_F(LoadedModule, DescribesItselfAndItsFormat)
{
    const PlugInInfo* info = nullptr;
    ASSERT_EQ(module.GetPlugInInfoW(&info), 0);
    EXPECT_EQ(info->value4, 200U);
    EXPECT_EQ(std::u16string(info->name), u"ZLD Image Format");
    ASSERT_EQ(info->formatCount, 1U);
    // Four bytes take in the closing zero, so the code must be 0x00444C5A, which is the letters Z,
    // L and D in little-endian order.
    EXPECT_EQ(std::memcmp(&info->formats->formatCode, "ZLD", 4), 0);
    // Ten bytes are five UTF-16 units: the three letters, the zero written out and the one that
    // ends the literal. The list of extensions must thus end in two zeros.
    EXPECT_EQ(std::memcmp(info->formats->extensions, u"ZLD\0", 10), 0);
    EXPECT_EQ(info->formats->value128, 0xC8FFFFU);

    int count = -1;
    const MD_Guid untouched = {};
    const MD_Guid* kinds = &untouched;
    // For a format that is not its own the module still answers 0, sets the count to 0 and leaves
    // the pointer as it was. A null pointer is accepted then, while for its own format it is
    // refused with -1.
    EXPECT_EQ(module.GetSupportedMetadata(0x47504A, &count, &kinds), 0);
    EXPECT_TRUE(count == 0 && kinds == &untouched);
    EXPECT_EQ(module.GetSupportedMetadata(0x47504A, &count, nullptr), 0);
    EXPECT_EQ(module.GetSupportedMetadata(0x444C5A, &count, &kinds), 0);
    EXPECT_EQ(std::vector(kinds, kinds + count), kOfferedKinds);
}

TEST_F(LoadedModule, OpensOnlyAWholeSoundDocumentOfThreeItems)
{
    const ZLDLib::Bytes sound = MakeDocument({tiny, tiny});
    const ZLDLib::Bytes twoItems = MakeDocument({tiny});
    const ZLDLib::Bytes noImageFirst =
        AssembleDocument({MetadataItem(nullptr), ImageItem(tiny), ImageItem(tiny)});
    const OpenImageParams whole = Host::InMemory(sound);
    // Each copy differs from the sound parameters in what is changed below, so a refusal can be
    // put down to that change.
    OpenImageParams noCallback = whole, noBuffer = whole, withheld = whole;
    noCallback.readMore = nullptr;
    noBuffer.buffer = nullptr;
    withheld.buffer = &withheld; // Reading the document from here would be found out.
    withheld.readMore = [](void*, std::uint32_t needed, std::uint32_t* available) {
        // Offers one byte fewer than needed and returns 1, not 0, through the comma operator.
        return *available = needed - 1, 1;
    };

    for (const OpenImageParams& params :
         {noCallback, noBuffer, withheld, Host::InMemory(twoItems), Host::InMemory({}),
          Host::InMemory(noImageFirst), Host::InMemory(std::span(sound).first(60))}) {
        // Starts as a pointer that is not null, to show that a failed open overwrites it with
        // null.
        auto* image = reinterpret_cast<DecodeImg*>(&withheld);
        EXPECT_EQ(module.OpenImageW(&params, &image), -6);
        EXPECT_EQ(image, nullptr);
    }
    // The same bytes open when nothing is withheld or cut off, which shows that the refusals above
    // are not due to the document.
    EXPECT_TRUE(Host::Open(module, sound));
}

TEST_F(LoadedModule, RefusesNullHandlesAndRecords)
{
    const Host::Image image = Open({tiny, tiny}, SampleMetadata().get());
    const PageDecodeParams request = Request({3, 2});
    const ColorProfileParams noPath = {};
    PageDecodeResult result;
    ImageInfo info;
    PageInfo page;
    Host::MetadataList list;
    DecodeImg* handle = nullptr;
    const OpenImageParams open = {};
    int count = 0;

    for (const int code :
         {module.GetPlugInInfoW(nullptr), module.GetSupportedMetadata(IDP_FORMAT_ZLD, nullptr, nullptr),
          module.GetSupportedMetadata(IDP_FORMAT_ZLD, &count, nullptr), module.GetImageInfo(nullptr, &info),
          module.GetImageInfo(image.get(), nullptr), module.GetPageInfoW(nullptr, 0, &page),
          module.GetPageInfoW(image.get(), 0, nullptr), module.IsAutoRotated(nullptr),
          module.PageDecode(nullptr, &request, &result), module.PageDecode(image.get(), nullptr, &result),
          module.PageDecode(image.get(), &request, nullptr), module.GetColorProfileW(image.get(), nullptr),
          module.GetColorProfileW(image.get(), &noPath),
          module.GetMetadataList(nullptr, 0, 0, nullptr, &list),
          module.GetMetadataList(image.get(), 0, 0, nullptr, nullptr)})
        EXPECT_EQ(code, -1);
    // Opening has a failure code of its own, -6, where the calls above answer -1. Closing a null
    // handle counts as success.
    EXPECT_EQ(module.OpenImageW(nullptr, &handle), -6);
    EXPECT_EQ(module.OpenImageW(&open, nullptr), -6);
    EXPECT_EQ(module.CloseImage(nullptr), 0);
    EXPECT_EQ(module.IsAutoRotated(image.get()), -4);
}

TEST_F(LoadedModule, ReportsTheMainImageAndHandsOverItsKindBlocks)
{
    Host::Image image = Open({NoisePicture(PF_BGRA32, {7, 5}), tiny});
    ImageInfo first, second;
    ASSERT_EQ(module.GetImageInfo(image.get(), &first), 0);
    ASSERT_EQ(module.GetImageInfo(image.get(), &second), 0);
    // Compared as the first eight 32-bit values of the record, so the order and width of its
    // fields are checked too. 7 and 5 are the picture's size.
    const std::uint32_t fields[] = {0x40, 0x444C5A, 7, 5, 8, 4, 1, 6};
    EXPECT_EQ(std::memcmp(&first, fields, sizeof fields), 0);
    // Both calls hand over the same block, so it is wrapped, and thereby freed, just once below.
    // The page's block is a separate one.
    EXPECT_EQ(first.metadataKinds, second.metadataKinds);

    PageInfo page;
    // The filler shows which bytes the call writes: the sixth value expected below is still
    // 0xEEEEEEEE, so that field must be left alone.
    std::memset(&page, 0xEE, sizeof page);
    EXPECT_EQ(module.GetPageInfoW(image.get(), 1, &page), -1);
    ASSERT_EQ(module.GetPageInfoW(image.get(), 0, &page), 0);
    const std::uint32_t pageFields[] = {0x809, 7, 5, 8, 4, 0xEEEEEEEE};
    EXPECT_EQ(std::memcmp(&page, pageFields, sizeof pageFields), 0);
    EXPECT_EQ(page.metadataKindCount, 6U);

    // The image is closed before the blocks are read, because they belong to the host and must
    // outlive it.
    image.reset();
    EXPECT_TRUE(HoldsOfferedKinds(Host::GlobalBlock(first.metadataKinds)));
    EXPECT_TRUE(HoldsOfferedKinds(Host::GlobalBlock(page.metadataKinds)));
}

TEST_F(LoadedModule, DecodesEachKindOfPageAtAnySize)
{
    for (const PixelFormat format :
         {PF_GREY1, PF_GREY4, PF_GREY8, PF_GREY16, PF_RGB555, PF_BGR24, PF_BGRA32, PF_RGBA64}) {
        const CDIBPtr picture = NoisePicture(format, {61, 40});
        // Pictures with alpha are expected back with their colours premultiplied.
        const CDIBPtr stored = picture->HasAlpha() ? PremultiplyAlpha(picture) : picture;
        // A 32-bit page comes back as 24-bit without its alpha, while a 64-bit one keeps its
        // format.
        const CDIBPtr shown = format == PF_BGRA32 ? ConvertDIB(stored, PF_BGR24) : stored;
        const Host::Image image = Open({picture, tiny});
        // The picture's own size, a smaller one, and one that changes the height alone.
        for (const Size size : {Size{61, 40}, Size{23, 17}, Size{61, 90}}) {
            SCOPED_TRACE(testing::Message() << format << " at " << size.width << " x " << size.height);
            const Decoded page = Decode(module, image, Request(size));
            EXPECT_EQ(page.flags, 0x10U);
            EXPECT_TRUE(page.packed == Packed(Hermite(shown, size)));
        }
    }
}

TEST_F(LoadedModule, DecodesTheSamePixelsInEveryBuild)
{
    std::uint64_t digest = 0;
    for (const PixelFormat format : {PF_GREY8, PF_GREY16, PF_BGR24, PF_BGRA32, PF_RGBA64}) {
        const Host::Image image = Open({PhotoPicture(format, {301, 200}), tiny});
        // The loop keeps the whole temporary page alive, not just its bytes. A failed decode would
        // have no bytes and so change the digest.
        for (const Size size : {Size{301, 200}, Size{97, 64}, Size{320, 211}}) {
            // Every byte and its place count, and the sum wraps around at 64 bits, which is well
            // defined for unsigned values. Changing the formats, the sizes or their order changes
            // the digest, as does a difference of one in any byte.
            for (const std::uint8_t byte : Decode(module, image, Request(size)).packed)
                digest = digest * 31 + byte;
        }
    }
    EXPECT_EQ(digest, 3664050185573888647U);
}

TEST_F(LoadedModule, StartsFromTheNearestRenditionInTheSearchingModes)
{
    // Each picture has its own seed, so that the pixels tell which one was decoded.
    const std::vector<CDIBPtr> pictures = {
        NoisePicture(PF_BGR24, {10, 10}, 1), NoisePicture(PF_BGR24, {40, 30}, 2),
        NoisePicture(PF_BGR24, {50, 11}, 3), NoisePicture(PF_BGR24, {9, 9}, 4)};
    const Host::Image image = Open(pictures);
    const struct {
        Size size;
        int mode, page, chosen;
        std::uint32_t flags;
    } cases[] = {{{10, 10}, 0, 0, 2, 0x12}, {{10, 10}, 3, 1, 2, 0x12}, {{9, 5}, 4, 0, 3, 0x12},
                 {{41, 60}, 0, 0, 1, 0x12}, {{10, 10}, 2, 0, 0, 0x10}, {{10, 10}, 5, 3, 3, 0x10}};
    for (const auto& [size, mode, page, chosen, flags] : cases) {
        const Decoded decoded = Decode(module, image, Request(size, mode, page));
        EXPECT_EQ(decoded.flags, flags);
        EXPECT_TRUE(decoded.packed == Packed(Hermite(pictures[chosen], size))) << "mode " << mode;
    }

    const Host::Image alone =
        Host::Open(module, AssembleDocument({ImageItem(tiny), MetadataItem(nullptr), MetadataItem(nullptr)}));
    EXPECT_EQ(Decode(module, alone, Request({3, 2}, 0)).packed, Packed(tiny));
    // With no rendition to choose from, the page asked for is the one decoded, even when it holds no image.
    EXPECT_EQ(Decode(module, alone, Request({3, 2}, 0, 1)).code, -1);
}

TEST_F(LoadedModule, AnswersAPageThatCannotBeMadeWithItsCode)
{
    DocumentItem damaged = ImageItem(tiny);
    // One flipped bit keeps the length right. The document still opens, and the damage shows only
    // when page 2 is decoded.
    damaged.data.back() ^= 1;
    const Host::Image image = Host::Open(
        module, AssembleDocument({ImageItem(tiny), ImageItem(tiny), damaged, MetadataItem(nullptr)}));
    PageDecodeParams cancelled = Request({30, 20});
    cancelled.progress = [](void*, int, int) { return 0; };

    // A page that is out of range, damaged or not an image gives -1. A size that is zero, negative
    // or too large gives -11, the code of a cancelled decode.
    const std::pair<PageDecodeParams, int> cases[] = {{Request({3, 2}, 0, -1), -1},
                                                      {Request({3, 2}, 0, 4), -1},
                                                      {Request({3, 2}, 1, 2), -1},
                                                      {Request({3, 2}, 1, 3), -1},
                                                      {Request({0, 2}), -11},
                                                      {Request({3, -2}), -11},
                                                      {cancelled, -11},
                                                      {Request({INT_MIN, INT_MIN}, 0), -11},
                                                      {Request({INT_MAX, INT_MAX}), -11}};
    for (const auto& [request, code] : cases)
        EXPECT_EQ(Decode(module, image, request).code, code) << request.width << ", page " << request.page;

    // An image that is open while the module is freed stays valid as a handle: decoding it fails
    // until the module is started again, and then works without opening it anew.
    module.Free();
    EXPECT_EQ(Decode(module, image, Request({3, 2})).code, -1);
    module.InitW(nullptr);
    EXPECT_EQ(Decode(module, image, Request({3, 2})).code, 0);
}

TEST_F(LoadedModule, WritesTheColourProfileWhereThereIsOne)
{
    const auto metadata = SampleMetadata();
    // A span owns nothing, so the metadata is held in a variable that lasts as long as the test.
    const std::span profile = FindColorProfileBlob(metadata.get()).value();
    const Host::Image image = Open({tiny, tiny}, metadata.get());
    const ScratchFile file;
    const ColorProfileParams params = {0, file.name.c_str()};

    // Without a profile the call has a code of its own, and it must not leave an empty file
    // behind.
    EXPECT_EQ(module.GetColorProfileW(Open({tiny, tiny}).get(), &params), -16);
    EXPECT_FALSE(std::filesystem::exists(file.path));

    // The file already holds 5000 bytes, so a profile shorter than that would be followed by old
    // bytes if the file were not cut to its new length.
    ASSERT_TRUE(Platform::WriteFileContents(file.name, std::vector<std::uint8_t>(5000)));
    EXPECT_EQ(module.GetColorProfileW(image.get(), &params), 0);
    EXPECT_TRUE(std::ranges::equal(Platform::ReadFileContents(file.name).value(), profile));

    const ColorProfileParams nowhere = {0, u"no such folder/profile.icc"};
    EXPECT_EQ(module.GetColorProfileW(image.get(), &nowhere), -1);
}

TEST_F(LoadedModule, LeavesOnlyTheWantedKindsInTheHostsList)
{
    const Host::Image image = Open({tiny, tiny}, SampleMetadata().get());
    const MD_Guid wanted[] = {MD_KIND_XMP, MD_KIND_EXIF};
    Host::MetadataList list;

    // Page 1 is an image but not the main one, and has its own code. Pages outside the document
    // give -1, as does a count of two kinds without an array.
    EXPECT_EQ(module.GetMetadataList(image.get(), 1, 0, nullptr, &list), -9);
    EXPECT_EQ(module.GetMetadataList(image.get(), -1, 0, nullptr, &list), -1);
    EXPECT_EQ(module.GetMetadataList(image.get(), 3, 0, nullptr, &list), -1);
    EXPECT_EQ(module.GetMetadataList(image.get(), 0, 2, nullptr, &list), -1);
    EXPECT_EQ(list.GetCount(), 0);

    EXPECT_EQ(module.GetMetadataList(image.get(), 0, 0, nullptr, &list), 0);
    EXPECT_EQ(list.GetCount(), 8);
    // The list still holds the eight items of the call before, and only the wanted kinds may
    // remain. They come in the document's order, EXIF first, not in that of the array.
    EXPECT_EQ(module.GetMetadataList(image.get(), 0, 2, wanted, &list), 0);
    EXPECT_EQ(KindsIn(list), (std::vector{MD_KIND_EXIF, MD_KIND_XMP}));

    DocumentItem damaged = MetadataItem(SampleMetadata().get());
    damaged.data.pop_back();
    const Host::Image broken =
        Host::Open(module, AssembleDocument({ImageItem(tiny), ImageItem(tiny), damaged}));
    // Metadata that lacks its last byte is no error for the host: the call answers 0 and adds
    // nothing to the two items already there.
    EXPECT_EQ(module.GetMetadataList(broken.get(), 0, 0, nullptr, &list), 0);
    EXPECT_EQ(list.GetCount(), 2);

    // A negative count is not refused and does not mean all kinds, as 0 does. It matches none, so
    // the list ends up empty.
    EXPECT_EQ(module.GetMetadataList(image.get(), 0, -1, wanted, &list), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

} // namespace
