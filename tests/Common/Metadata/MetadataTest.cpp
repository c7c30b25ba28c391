/*
 * Tests the metadata list and its items: order, reference counts, the layout of their function
 * tables, and the bytes they hand out. WatchedItem counts living objects, so a leak or an early
 * release shows up as a wrong number. Other tests read the blocks and chains as a host would,
 * through the pointer from GetData.
 */
#include "Common/Metadata/BlobItems.h"
#include "Common/Metadata/CMetadataList.h"
#include "Common/Metadata/ChainItems.h"
#include "Common/Metadata/ValueItems.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace std::string_view_literals;

namespace {

/// An item that says when it is gone.
class WatchedItem final : public CMetadataItem {
public:
    // The increment yields the counter itself, so the member refers to the caller's variable,
    // which must outlive the item.
    WatchedItem(const MD_Guid& kind, int& alive) : CMetadataItem(kind), m_alive(++alive) {}
    ~WatchedItem() override { --m_alive; }
    const void* GetData() const override { return nullptr; }

private:
    int& m_alive;
};

std::vector<MD_Guid> KindsIn(const MD_MetadataList& list)
{
    std::vector<MD_Guid> kinds;
    // GetItem hands out a reference of its own, and the temporary wrapper releases it again.
    for (int i = 0; i < list.GetCount(); ++i)
        kinds.push_back(KindOf(*MetadataItemRef(list.GetItem(i))));
    return kinds;
}

std::string_view BlockOf(const MD_MetadataItem& item)
{
    const auto* blob = static_cast<const MD_Blob*>(item.GetData());
    // The view points into the item's block and is valid only while the item lives. A temporary
    // item lasts until the end of the calling expression.
    return {reinterpret_cast<const char*>(blob->Bytes()), blob->length};
}

/// Calls a function by its place in the object's table, as a host from another compiler does.
template <class Result, class... Args>
__attribute__((no_sanitize("undefined"))) Result CallSlot(void* object, int slot, Args... args)
{
    using Function = Result (*)(void*, Args...);
    // The first bytes of an object with virtual functions hold the address of its table. The
    // object is then passed explicitly as the first argument.
    Function* table = nullptr;
    std::memcpy(&table, object, sizeof table);
    return table[slot](object, args...);
}

TEST(MetadataList, KeepsTheNewestItemOfEachKindAndReleasesTheRest)
{
    int alive = 0;
    auto list = MakeMetadata<CMetadataList>();
    const auto add = [&](const MD_Guid& kind) {
        return list->Add(MakeMetadata<WatchedItem>(kind, alive).get());
    };
    EXPECT_EQ(add(MD_KIND_EXIF), 0);
    EXPECT_EQ(add(MD_KIND_XMP), 1);
    EXPECT_EQ(add(MD_KIND_AUDIO), 2);
    // The old Exif item at 0 goes and the other two move down, so the new one lands at 2 again.
    EXPECT_EQ(add(MD_KIND_EXIF), 2);
    EXPECT_EQ(KindsIn(*list), (std::vector{MD_KIND_XMP, MD_KIND_AUDIO, MD_KIND_EXIF}));
    EXPECT_EQ(alive, 3);

    for (const int outside : {-1, 3}) {
        EXPECT_EQ(list->GetItem(outside), nullptr);
        list->RemoveAt(outside);
    }
    list->RemoveAt(1);
    EXPECT_EQ(KindsIn(*list), (std::vector{MD_KIND_XMP, MD_KIND_EXIF}));

    MD_MetadataItem* heldByTheListAlone = list->GetItem(0);
    // Gives back the reference from GetItem, which leaves the list as the only owner. Adding the
    // item again must take a new reference before the old entry is dropped, or the item would be
    // destroyed on the way.
    heldByTheListAlone->Release();
    EXPECT_EQ(list->Add(heldByTheListAlone), 1);

    EXPECT_EQ(list->AddRef(), 2);
    list->Release();
    EXPECT_EQ(alive, 2);
    list.reset();
    EXPECT_EQ(alive, 0);
}

TEST(MetadataList, EveryFunctionIsInTheSlotWhereTheHostLooks)
{
    int alive = 0;
    MD_MetadataItem* item = new CThumbnailSizeMetadata(160);
    MD_Guid kind = {};
    EXPECT_EQ(CallSlot<MD_Guid*>(item, 0, &kind), &kind);
    EXPECT_EQ(kind, MD_KIND_THUMBNAIL_SIZE);
    EXPECT_EQ(*static_cast<const std::uint32_t*>(CallSlot<const void*>(item, 1)), 160U);
    // The count starts at 1, so AddRef answers 2. After one Release the next AddRef answers 2
    // again, which proves that slot 2 took one away.
    EXPECT_EQ(CallSlot<int>(item, 3), 2);
    CallSlot<void>(item, 2);
    EXPECT_EQ(CallSlot<int>(item, 3), 2);

    MD_MetadataList* list = new CMetadataList;
    for (const MD_Guid& other : {MD_KIND_EXIF, MD_KIND_XMP})
        list->Add(MakeMetadata<WatchedItem>(other, alive).get());
    EXPECT_EQ(CallSlot<int>(list, 2, item), 2);
    EXPECT_EQ(CallSlot<int>(list, 0), 3);
    EXPECT_EQ(CallSlot<MD_MetadataItem*>(list, 1, 2), item);
    // The kind was filled in by the first call above, so this removes the thumbnail item by its
    // kind. The next call removes the Exif item by its index.
    CallSlot<void>(list, 3, &kind);
    CallSlot<void>(list, 4, 0);
    EXPECT_EQ(KindsIn(*list), std::vector{MD_KIND_XMP});
    EXPECT_EQ(CallSlot<int>(list, 6), 2);
    CallSlot<void>(list, 5);
    EXPECT_EQ(CallSlot<int>(list, 6), 2);
    // Destroys the list although its count is still 2: this slot ignores references, and the flag
    // also frees the memory.
    CallSlot<void>(list, 7, MD_DESTROY_FREE);
    CallSlot<void>(item, 4, MD_DESTROY_FREE);
    EXPECT_EQ(alive, 0);

    alignas(WatchedItem) std::byte place[sizeof(WatchedItem)];
    // Without the flag only the destructor runs; the memory is a local buffer and must not be
    // freed.
    CallSlot<void>(new (place) WatchedItem(kind, alive), 4, 0U);
    EXPECT_EQ(alive, 0);
}

TEST(MetadataList, FindsTheColourProfileIfItHasABlock)
{
    const auto list = MakeMetadata<CMetadataList>();
    list->Add(MakeMetadata<CFileMetadataItem>(MD_KIND_COLOUR_PROFILE, u"no such file").get());
    list->Add(MakeMetadata<CStringMetadataItem>(MD_KIND_XMP, "xmp").get());
    EXPECT_FALSE(FindColorProfileBlob(nullptr));
    // The list does hold an item of the right kind, but its file is missing and so it has no
    // block.
    EXPECT_FALSE(FindColorProfileBlob(list.get()));

    const std::vector<std::uint8_t> profile = {1, 0, 3};
    // Replaces the file item, since the list keeps one item of a kind.
    list->Add(MakeMetadata<CBlobMetadataItem>(MD_KIND_COLOUR_PROFILE, profile).get());
    list->Add(MakeMetadata<CMakerNoteOffsetMetadata>(8).get());
    EXPECT_TRUE(std::ranges::equal(FindColorProfileBlob(list.get()).value(), profile));
}

TEST(MetadataItems, BlocksHoldATextWithItsNulOrAWholeFile)
{
    EXPECT_EQ(BlockOf(*MakeMetadata<CStringMetadataItem>(MD_KIND_XMP, "abc")), "abc\0"sv);
    // The text ends at its first NUL, so the c is dropped and the block has 3 bytes. The sv suffix
    // is needed to pass the NUL on at all.
    EXPECT_EQ(BlockOf(*MakeMetadata<CStringMetadataItem>(MD_KIND_XMP, "ab\0c"sv)), "ab\0"sv);

    const std::filesystem::path path = u"metadata-\u00E9.tmp";
    {
        std::ofstream stillOpen(path, std::ios::binary);
        // An empty file gives a block of length 0, unlike the missing file below, which gives no
        // block.
        EXPECT_EQ(BlockOf(*MakeMetadata<CFileMetadataItem>(MD_KIND_AUDIO, path.u16string())), "");
        // Flushed but not closed: the item must be able to read a file that is still open for
        // writing.
        stillOpen << "a\0\r\nb"sv << std::flush;
        EXPECT_EQ(BlockOf(*MakeMetadata<CFileMetadataItem>(MD_KIND_AUDIO, path.u16string())), "a\0\r\nb"sv);
    }
    std::filesystem::remove(path);
    EXPECT_EQ(MakeMetadata<CFileMetadataItem>(MD_KIND_AUDIO, path.u16string())->GetData(), nullptr);
}

TEST(MetadataItems, AVeryLongChainIsLinkedInOrderAndFreedWithoutRecursion)
{
    // Freeing by one nested call per entry could exhaust the stack at this length.
    constexpr std::uint32_t kEntries = 300'000;
    ExifChain chain;
    for (std::uint32_t i = 0; i < kEntries; ++i)
        chain.Append(1, 4, 1, i);
    const auto item = MakeMetadata<CExifMetadataItem>(std::move(chain));

    std::uint32_t inOrder = 0;
    for (const auto* entry = static_cast<const MD_ExifEntry*>(item->GetData()); entry; entry = entry->next)
        inOrder += entry->word == inOrder;
    EXPECT_EQ(inOrder, kEntries);
}

} // namespace
