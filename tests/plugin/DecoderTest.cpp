/*
 * Calls the decoder classes directly, without going through the module's exports. It checks the
 * codes for documents that do not load, the answers of the base class, and what Create takes from
 * the 64-bit extension.
 */
#include "host/MetadataList.h"
#include "plugin/DecodeZLD.h"
#include "tests/plugin/ModuleFixture.h"

using ID_ZLD::DecodeZLD;

namespace {

TEST(DecodeZLD, TellsWhyADocumentDoesNotLoad)
{
    const CDIBPtr picture = NoisePicture(PF_BGR24, {2, 2});
    const struct {
        ZLDLib::Bytes document;
        int first, second;
    } cases[] = {
        {{1, 2, 3}, -7, -7},
        {MakeDocument({picture}), -1, -1},
        {AssembleDocument({MetadataItem(nullptr), ImageItem(picture), ImageItem(picture)}), -1, -7},
    };
    // The information is asked for twice because the second answer may differ: the document that
    // starts with metadata gives -1 and then -7.
    for (const auto& [document, first, second] : cases) {
        DecodeZLD decoder(Host::InMemory(document));
        ImageInfo info;
        EXPECT_EQ(decoder.GetImageInfo(info), first);
        EXPECT_EQ(decoder.GetImageInfo(info), second);

        PageInfo page;
        EXPECT_EQ(decoder.GetPageInfo(0, page), -1);
        EXPECT_EQ(decoder.GetColorProfile({0, u"never written"}), -1);
    }
}

TEST(DecodeImg, SupportsNothingThatAFormatLeavesOut)
{
    const DecodeZLD decoder({});
    Host::MetadataList list;
    // The qualified name calls the base version even where DecodeZLD overrides it.
    EXPECT_EQ(decoder.DecodeImg::GetColorProfile({}), -4);
    EXPECT_EQ(decoder.DecodeImg::GetMetadataList(0, 0, nullptr, list), -4);
}

TEST(DecodeZLD, TakesSizeAndCallbackFromThe64BitExtension)
{
    const CDIBPtr picture = NoisePicture(PF_BGR24, {2, 2});
    const ZLDLib::Bytes document = MakeDocument({picture, picture});
    OpenImageParams params = {};
    params.buffer = document.data();
    OpenImageParams64 extension = {true, nullptr, document.size()};
    EXPECT_FALSE(DecodeZLD::Create(params, &extension));

    // Offers the bytes only if the flag it is handed is true, so Create succeeds only when the
    // extension's callback is called in 64-bit mode.
    extension.readMore = [](void*, const bool* mode64, std::uint64_t needed, std::uint64_t* available) {
        *available = *mode64 ? needed : 0;
        return 0;
    };
    EXPECT_TRUE(DecodeZLD::Create(params, &extension));
}

} // namespace
