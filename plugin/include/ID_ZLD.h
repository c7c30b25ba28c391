#pragma once

// The interface between an image viewer and the ZLD plug-in.
//
// Call IDP_InitW first and IDP_Free last; neither may run while another call does. In between, any thread
// may open documents, and several threads may use one open document at once. No exception leaves the module.
// Once loaded it stays in the process, because its worker threads outlive the calls that start them.
//
// Text is UTF-16. Fields named `reserved` are neither read nor written.

#include "MD_Metadata.h"

#include <cstddef>
#include <cstdint>

/// What every function returns.
enum DecodeResultCode : int {
    IDP_OK = 0,
    IDP_FAILED = -1,           ///< A bad argument, damaged data, too little memory or a file error.
    IDP_NOT_SUPPORTED = -4,    ///< The format has no such operation.
    IDP_NO_DECODER = -6,       ///< The document could not be opened.
    IDP_LOAD_FAILED = -7,      ///< Its bytes are no sound document. IDP_OpenImageW reports this as -6.
    IDP_NOT_FIRST_PAGE = -9,   ///< Only the first page has metadata.
    IDP_RESAMPLE_FAILED = -11, ///< The page could not be brought to the wanted size, or the host cancelled.
    IDP_NO_PROFILE = -16,      ///< The document has no colour profile.
};

/// The letters Z, L, D, the first in the lowest byte.
inline constexpr std::uint32_t IDP_FORMAT_ZLD = 0x444C5A;

/// A block that belongs to the host once it has received it. On Windows it is an HGLOBAL, for GlobalLock and
/// GlobalFree; elsewhere it is the block's address, for free.
using HostMemory = void*;

/// An open document.
class DecodeImg;

/// Asked to make the first `needed` bytes of the buffer valid. `available` holds how many are, on entry and
/// on return. The result is not used.
using ReadMoreCallback = int (*)(void* context, std::uint32_t needed, std::uint32_t* available);

/// Called on the thread that asked for the page. Returning 0 cancels.
using ProgressCallback = int (*)(void* user, int done, int total);

struct PlugInFormatInfo {
    std::uint32_t reserved0;
    std::uint32_t formatCode;
    char16_t name[40];
    char16_t shortName[8];
    const char16_t* extensions; ///< NUL-terminated strings, ended by an empty one.
    char16_t defaultExtension[8];
    std::uint64_t value128; ///< 0xC8FFFF.
};
static_assert(sizeof(PlugInFormatInfo) == 136 && offsetof(PlugInFormatInfo, formatCode) == 4 &&
              offsetof(PlugInFormatInfo, name) == 8 && offsetof(PlugInFormatInfo, shortName) == 88 &&
              offsetof(PlugInFormatInfo, extensions) == 104 &&
              offsetof(PlugInFormatInfo, defaultExtension) == 112 &&
              offsetof(PlugInFormatInfo, value128) == 128);

struct PlugInInfo {
    std::uint32_t reserved0;
    std::uint32_t value4; ///< 200.
    char16_t name[40];
    std::uint32_t value88; ///< 0.
    std::uint32_t formatCount;
    const PlugInFormatInfo* formats;
};
static_assert(sizeof(PlugInInfo) == 104 && offsetof(PlugInInfo, value4) == 4 &&
              offsetof(PlugInInfo, name) == 8 && offsetof(PlugInInfo, value88) == 88 &&
              offsetof(PlugInInfo, formatCount) == 92 && offsetof(PlugInInfo, formats) == 96);

struct OpenImageParams {
    std::uint64_t reserved0[2];
    const void* buffer; ///< Room for the whole document. It is not read after IDP_OpenImageW has returned.
    std::uint32_t totalSize;
    std::uint32_t reserved28;
    ReadMoreCallback readMore; ///< Always called, even for a buffer that is already full.
    void* context;
};
static_assert(sizeof(OpenImageParams) == 48 && offsetof(OpenImageParams, buffer) == 16 &&
              offsetof(OpenImageParams, totalSize) == 24 && offsetof(OpenImageParams, readMore) == 32 &&
              offsetof(OpenImageParams, context) == 40);

struct ImageInfo {
    std::uint32_t flags; ///< 0x40.
    std::uint32_t formatCode;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t bitsPerChannel;
    std::uint32_t channels;
    std::uint32_t pageCount;
    std::uint32_t metadataKindCount;
    HostMemory metadataKinds; ///< MD_Guids. Every call on one document gives the same block: free it once.
};
static_assert(sizeof(ImageInfo) == 40 && offsetof(ImageInfo, formatCode) == 4 &&
              offsetof(ImageInfo, width) == 8 && offsetof(ImageInfo, height) == 12 &&
              offsetof(ImageInfo, bitsPerChannel) == 16 && offsetof(ImageInfo, channels) == 20 &&
              offsetof(ImageInfo, pageCount) == 24 && offsetof(ImageInfo, metadataKindCount) == 28 &&
              offsetof(ImageInfo, metadataKinds) == 32);

struct PageInfo {
    std::uint32_t flags; ///< 0x801, or 0x809 with four channels.
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t bitsPerChannel;
    std::uint32_t channels;
    std::uint32_t reserved20[19];
    std::uint32_t metadataKindCount;
    std::uint32_t reserved100;
    HostMemory metadataKinds; ///< MD_Guids, in a new block at every call.
};
static_assert(sizeof(PageInfo) == 112 && offsetof(PageInfo, width) == 4 && offsetof(PageInfo, height) == 8 &&
              offsetof(PageInfo, bitsPerChannel) == 12 && offsetof(PageInfo, channels) == 16 &&
              offsetof(PageInfo, metadataKindCount) == 96 && offsetof(PageInfo, metadataKinds) == 104);

struct PageDecodeParams {
    std::uint32_t reserved0;
    std::int32_t page; ///< An index into the document's items; 0 is the main image.
    std::uint32_t reserved8[4];
    std::int32_t width; ///< The size of the result.
    std::int32_t height;
    /// 0, 3 and 4 start from the rendition nearest to that size, which is the main image only in a document
    /// without renditions. Any other value starts from the item `page`.
    std::int32_t mode;
    std::uint32_t reserved36;
    ProgressCallback progress; ///< Follows the resampling. May be null.
    void* user;
};
static_assert(offsetof(PageDecodeParams, page) == 4 && offsetof(PageDecodeParams, width) == 24 &&
              offsetof(PageDecodeParams, height) == 28 && offsetof(PageDecodeParams, mode) == 32 &&
              offsetof(PageDecodeParams, progress) == 40 && offsetof(PageDecodeParams, user) == 48);

struct PageDecodeResult {
    std::uint32_t flags; ///< 0x10, or 0x12 in the modes that search for a rendition.
    std::uint32_t reserved4;
    /// A BITMAPINFOHEADER, its palette, and the rows from the bottom up. Besides compression 0 there are 1000
    /// for 16-bit grey and 1001 for 16-bit R, G, B, A.
    HostMemory bitmap;
    std::uint64_t value16; ///< 0.
};
static_assert(sizeof(PageDecodeResult) == 24 && offsetof(PageDecodeResult, bitmap) == 8 &&
              offsetof(PageDecodeResult, value16) == 16);

struct ColorProfileParams {
    std::uint64_t reserved0;
    const char16_t* path; ///< The file to write. One that exists is replaced.
};
static_assert(offsetof(ColorProfileParams, path) == 8);

#ifndef _WIN32
#pragma GCC visibility push(default)
#endif
extern "C" {

int IDP_InitW(void* reserved) noexcept;
int IDP_Free() noexcept;

/// The record is the module's, and is filled by IDP_InitW.
int IDP_GetPlugInInfoW(const PlugInInfo** info) noexcept;

/// The kinds are the module's. For another format the count is 0 and `kinds` is left alone.
int IDP_GetSupportedMetadata(std::uint32_t formatCode, int* count, const MD_Guid** kinds) noexcept;

/// Shows the About box, owned by a window or by none, until the user closes it.
int IDP_ShowPlugInDialog(void* parentWindow) noexcept;

/// Reads and checks the whole document. On failure `image` is null.
int IDP_OpenImageW(const OpenImageParams* params, DecodeImg** image) noexcept;

/// Accepts a null handle.
int IDP_CloseImage(DecodeImg* image) noexcept;

int IDP_GetImageInfo(DecodeImg* image, ImageInfo* info) noexcept;
int IDP_GetPageInfoW(DecodeImg* image, int page, PageInfo* info) noexcept;

/// Answers IDP_NOT_SUPPORTED, and reads none of the further arguments that a host may pass.
int IDP_IsAutoRotated(DecodeImg* image) noexcept;

/// `result` is written only on success.
int IDP_PageDecode(DecodeImg* image, const PageDecodeParams* params, PageDecodeResult* result) noexcept;

int IDP_GetColorProfileW(DecodeImg* image, const ColorProfileParams* params) noexcept;

/// Adds the document's metadata to the host's list, then removes from the list every item that is not of one
/// of the `kinds`. With a count of 0 and null `kinds` nothing is removed.
int IDP_GetMetadataList(DecodeImg* image, int page, int kindCount, const MD_Guid* kinds,
                        MD_MetadataList* list) noexcept;
}
#ifndef _WIN32
#pragma GCC visibility pop
#endif
