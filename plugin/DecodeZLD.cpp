/*
 * Decodes an image file held as a list of items: the first is the main image, the last holds the
 * metadata, and those between can be smaller or larger renditions. Create loads the list once and
 * hands out a decoder only if that worked; the other methods then read the stored items. Page
 * decoding picks an item, brings it to the requested size and passes the pixels on as a global
 * block. Metadata is decoded afresh for each request, and the colour profile is taken from it.
 */
#include "plugin/DecodeZLD.h"

#include "Common/Metadata/CMetadataList.h"
#include "Common/PImage/core/CDIB.h"
#include "Common/PImage/core/ConvertDIB.h"
#include "Common/PImage/filters/resample/CResample.h"
#include "platform/FileContents.h"
#include "plugin/PlugInInfo.h"
#include "zldlib/ZLDException.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace ID_ZLD {
namespace {

using ZLDLib::LoadZLD;

constexpr std::size_t kFewestItems = 3;
constexpr std::uint32_t kImageFlags = 0x40;
constexpr std::uint32_t kPageFlags = 0x801;
constexpr std::uint32_t kPageHasFourChannels = 0x8;
constexpr std::uint32_t kResultFlags = 0x10;
constexpr std::uint32_t kResultFromSearch = 0x2;

Platform::MovableMemory CopyOfSupportedKinds()
{
    return Platform::CopyToMovableMemory(std::as_bytes(std::span(SupportedMetadataKinds)));
}

/// Writes the fields that ImageInfo and PageInfo have in common.
template <class Info>
void Describe(Info& info, const ZLDLib::ItemImageInfo& image, HostMemory kinds)
{
    info.width = image.width;
    info.height = image.height;
    info.bitsPerChannel = image.bitsPerChannel;
    info.channels = image.channelCount;
    info.metadataKindCount = SupportedMetadataKinds.size();
    info.metadataKinds = kinds;
}

bool SearchesBySize(int mode)
{
    // These modes let PageDecode choose a rendition by size; others decode the item at the page's
    // index.
    return mode == 0 || mode == 3 || mode == 4;
}

CDIBPtr Resample(const CDIBPtr& page, const PageDecodeParams& request)
{
    CResampleParams params(
        {.width = request.width, .height = request.height, .method = ResampleMethod::Hermite});
    params.progress = {request.progress, request.user};
    return CResample().Run(page, &params);
}

void KeepOnly(MD_MetadataList& list, std::span<const MD_Guid> kinds)
{
    // From the end, so that a removal moves nothing that is still to be looked at.
    for (int index = list.GetCount() - 1; index >= 0; --index) {
        MetadataItemRef item(list.GetItem(index));
        // A null item counts as unwanted and is removed as well.
        const bool wanted = item && std::ranges::find(kinds, KindOf(*item)) != kinds.end();
        item.reset();
        if (!wanted)
            list.RemoveAt(index);
    }
}

} // namespace

std::unique_ptr<DecodeZLD> DecodeZLD::Create(const OpenImageParams& params,
                                             const OpenImageParams64* extension)
{
    auto decoder = std::make_unique<DecodeZLD>(params, extension);
    // No lock is needed for this load, as nobody else has the decoder yet.
    return decoder->LoadOnce() == IDP_OK ? std::move(decoder) : nullptr;
}

std::vector<DecodeZLD::Item> DecodeZLD::ReadItems()
{
    try {
        if (const auto document = ReadDocument())
            return LoadZLD(LoadZLD::Mode::InPlace).Load(*document);
        return {};
    } catch (...) {
        return {};
    }
}

DecodeResultCode DecodeZLD::LoadOnce()
{
    if (m_loadAttempted)
        return m_items.empty() ? IDP_LOAD_FAILED : IDP_OK;

    std::vector<Item> items = ReadItems();
    // No items gives IDP_LOAD_FAILED, and one or two give IDP_FAILED. Neither sets the flag, so
    // the next call reads the document again.
    if (items.size() < kFewestItems)
        return items.empty() ? IDP_LOAD_FAILED : IDP_FAILED;

    m_loadAttempted = true;
    const auto image = LoadZLD::GetItemImageInfo(items.front());
    m_kinds = CopyOfSupportedKinds();
    if (!image || !m_kinds)
        return IDP_FAILED;

    m_imageInfo.flags = kImageFlags;
    m_imageInfo.formatCode = IDP_FORMAT_ZLD;
    m_imageInfo.pageCount = 1;
    Describe(m_imageInfo, *image, m_kinds.get());
    m_mainImage = *image;
    // The items are stored last, so a list that is not empty means the image info is complete. If
    // a step above fails, the list stays empty and later calls return IDP_LOAD_FAILED.
    m_items = std::move(items);
    return IDP_OK;
}

DecodeResultCode DecodeZLD::GetImageInfo(ImageInfo& info)
{
    // Loading fills several members, so two callers must not run it at once.
    const std::lock_guard lock(m_mutex);
    const DecodeResultCode loaded = LoadOnce();
    if (loaded != IDP_OK)
        return loaded;

    info = m_imageInfo;
    // The copied info carries the handle to the caller, so the decoder lets go of the block
    // instead of freeing it.
    std::ignore = m_kinds.release();
    return IDP_OK;
}

DecodeResultCode DecodeZLD::GetPageInfo(int page, PageInfo& info) const
{
    if (page != 0 || !HasItem(page))
        return IDP_FAILED;
    // The caller receives a copy of its own. Making it first leaves the info untouched when memory
    // runs out.
    Platform::MovableMemory kinds = CopyOfSupportedKinds();
    if (!kinds)
        return IDP_FAILED;

    info.flags = kPageFlags | (m_mainImage.channelCount == 4 ? kPageHasFourChannels : 0);
    Describe(info, m_mainImage, kinds.release());
    return IDP_OK;
}

const DecodeZLD::Item& DecodeZLD::NearestRendition(const PageDecodeParams& params) const
{
    // The page's own item remains the choice if no item after the first has image info.
    const Item* nearest = &m_items[params.page];
    std::int64_t best = INT_MAX;
    for (const Item& item : std::span(m_items).subspan(1)) {
        const auto image = LoadZLD::GetItemImageInfo(item);
        if (!image)
            continue;
        // Being nearer in either direction is enough, and the width has the first say.
        const std::int64_t dw = std::abs(std::int64_t{params.width} - image->width);
        const std::int64_t dh = std::abs(std::int64_t{params.height} - image->height);
        // For a request of 200 x 150, a 160 x 120 item differs by 40 and 30 and sets best to 40. A
        // 1024 x 155 item then wins on its height difference of 5, and a 210 x 100 item, differing
        // by 10 and 50, no longer does.
        if (dw < best || dh < best) {
            nearest = &item;
            best = dw < best ? dw : dh;
        }
    }
    return *nearest;
}

DecodeResultCode DecodeZLD::PageDecode(const PageDecodeParams& params, PageDecodeResult& result) const
{
    if (!HasItem(params.page))
        return IDP_FAILED;

    const bool searches = SearchesBySize(params.mode);
    CDIBPtr page = LoadZLD::DecodeImageItem(searches ? NearestRendition(params) : m_items[params.page]);
    if (page && page->HasAlpha())
        page = ConvertDIB(page, page->Is16BitPerChannel() ? PF_RGBA64 : PF_BGR24);
    // Catches both a failed decode and a failed conversion, before the size is read.
    if (!page)
        return IDP_FAILED;

    if (page->GetSize() != Size{params.width, params.height})
        page = Resample(page, params);
    if (!page)
        return IDP_RESAMPLE_FAILED;

    Platform::GlobalMemory packed = CDIB::MoveToGlobalMemory(std::move(page));
    if (!packed)
        return IDP_FAILED;
    result.flags = kResultFlags | (searches ? kResultFromSearch : 0);
    // Ownership of the pixels passes to the caller. The result is written only once nothing can
    // fail any more.
    result.bitmap = packed.release();
    result.value16 = 0;
    return IDP_OK;
}

void DecodeZLD::DecodeMetadata(MD_MetadataList& list) const
{
    try {
        // Callers must have checked that there are items, since back() needs a list that is not
        // empty.
        LoadZLD::DecodeMetadataItem(m_items.back(), list);
    } catch (const ZLDLib::ZLDException&) { // NOLINT(bugprone-empty-catch)
        // Damaged metadata counts as none. Nothing has been added to the list.
    }
}

DecodeResultCode DecodeZLD::GetColorProfile(const ColorProfileParams& params) const
{
    if (m_items.empty() || !params.path)
        return IDP_FAILED;

    // A private list serves only to find the profile and is dropped on return.
    const auto list = MakeMetadata<CMetadataList>();
    DecodeMetadata(*list);
    const auto profile = FindColorProfileBlob(list.get());
    if (!profile)
        return IDP_NO_PROFILE;
    return Platform::WriteFileContents(params.path, *profile) ? IDP_OK : IDP_FAILED;
}

DecodeResultCode DecodeZLD::GetMetadataList(int page, int kindCount, const MD_Guid* kinds,
                                            MD_MetadataList& list) const
{
    if (!HasItem(page))
        return IDP_FAILED;
    if (page != 0)
        return IDP_NOT_FIRST_PAGE;
    if (kindCount > 0 && !kinds)
        return IDP_FAILED;

    DecodeMetadata(list);
    // A count of 0 with a null pointer means no filter, so everything stays. A count of 0 with a
    // pointer, or a negative count, filters by an empty set and removes every item, including
    // those the list held before the call.
    if (kindCount != 0 || kinds)
        KeepOnly(list, {kinds, static_cast<std::size_t>(std::max(kindCount, 0))});
    return IDP_OK;
}

} // namespace ID_ZLD
