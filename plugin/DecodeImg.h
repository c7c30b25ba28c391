#pragma once

#include "ID_ZLD.h"

#include <optional>
#include <span>

/// Like ReadMoreCallback, with 64-bit counts.
using ReadMoreCallback64 = int (*)(void* context, const bool* mode64, std::uint64_t needed,
                                   std::uint64_t* available);

/// Extends OpenImageParams for documents of 4 GiB and more.
struct OpenImageParams64 {
    bool mode64 = false;
    ReadMoreCallback64 readMore = nullptr;
    std::uint64_t totalSize = 0;
};

/// What stands behind an image handle: the host's buffer, and the operations that a format may offer on it.
class DecodeImg {
public:
    virtual ~DecodeImg() = default;
    DecodeImg(const DecodeImg&) = delete;
    DecodeImg& operator=(const DecodeImg&) = delete;

    virtual DecodeResultCode GetImageInfo(ImageInfo& info) = 0;
    virtual DecodeResultCode PageDecode(const PageDecodeParams& params, PageDecodeResult& result) const = 0;
    virtual DecodeResultCode IsAutoRotated() const { return NotSupported(); }
    virtual DecodeResultCode GetColorProfile(const ColorProfileParams& /*params*/) const
    {
        return NotSupported();
    }
    virtual DecodeResultCode GetMetadataList(int /*page*/, int /*kindCount*/, const MD_Guid* /*kinds*/,
                                             MD_MetadataList& /*list*/) const
    {
        return NotSupported();
    }

protected:
    DecodeImg(const OpenImageParams& params, const OpenImageParams64* extension);

    /// The whole document, once the host has been asked for it. Nothing when the host delivers less.
    [[nodiscard]] std::optional<std::span<const std::uint8_t>> ReadDocument();

private:
    static DecodeResultCode NotSupported() { return IDP_NOT_SUPPORTED; }
    void AskHostForDocument();

    OpenImageParams m_params;
    OpenImageParams64 m_extension;
    std::uint64_t m_totalSize;
    std::uint64_t m_available = 0;
};
