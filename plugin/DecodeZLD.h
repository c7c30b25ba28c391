#pragma once

#include "platform/GlobalMemory.h"
#include "plugin/DecodeImg.h"
#include "zldlib/LoadZLD.h"

#include <memory>
#include <mutex>
#include <vector>

namespace ID_ZLD {

/// The decoder of one ZLD document. Its first item is the main image, the last one holds the metadata, and
/// the images after the first are renditions. Once loaded it is only read, so threads may share it.
/// Failures that have no code of their own leave as exceptions.
class DecodeZLD final : public DecodeImg {
public:
    /// A decoder that has loaded its document, or null.
    [[nodiscard]] static std::unique_ptr<DecodeZLD> Create(const OpenImageParams& params,
                                                           const OpenImageParams64* extension = nullptr);

    /// A decoder that loads at its first GetImageInfo.
    explicit DecodeZLD(const OpenImageParams& params, const OpenImageParams64* extension = nullptr)
        : DecodeImg(params, extension)
    {
    }

    DecodeResultCode GetImageInfo(ImageInfo& info) override;
    DecodeResultCode GetPageInfo(int page, PageInfo& info) const;
    DecodeResultCode PageDecode(const PageDecodeParams& params, PageDecodeResult& result) const override;
    DecodeResultCode GetColorProfile(const ColorProfileParams& params) const override;
    DecodeResultCode GetMetadataList(int page, int kindCount, const MD_Guid* kinds,
                                     MD_MetadataList& list) const override;

private:
    using Item = ZLDLib::LoadZLD::Item;

    DecodeResultCode LoadOnce();
    [[nodiscard]] std::vector<Item> ReadItems();
    [[nodiscard]] bool HasItem(int index) const { return index >= 0 && index < std::ssize(m_items); }
    [[nodiscard]] const Item& NearestRendition(const PageDecodeParams& params) const;
    void DecodeMetadata(MD_MetadataList& list) const;

    std::mutex m_mutex; // Guards loading, and handing out m_kinds.
    bool m_loadAttempted = false;
    std::vector<Item> m_items; // Empty until loaded.
    ZLDLib::ItemImageInfo m_mainImage;
    ImageInfo m_imageInfo = {};
    Platform::MovableMemory m_kinds; // The block that m_imageInfo names, until the host has received it.
};

} // namespace ID_ZLD
