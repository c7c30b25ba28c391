#pragma once

#include "host/System.h"

#include <memory>
#include <span>

namespace Host {

/// The plug-in, loaded at run time for as long as this object lives.
class Module {
public:
    /// Throws when the file cannot be loaded or lacks an export.
    explicit Module(const std::filesystem::path& path = DefaultModulePath());

private:
    [[nodiscard]] void* Find(const char* name) const;

    std::unique_ptr<void, decltype(&CloseLibrary)> m_library;

public:
#define ZLD_EXPORT(name)                                                                                     \
    decltype(&IDP_##name) const name = reinterpret_cast<decltype(&IDP_##name)>(Find("IDP_" #name))
    ZLD_EXPORT(InitW);
    ZLD_EXPORT(Free);
    ZLD_EXPORT(GetPlugInInfoW);
    ZLD_EXPORT(GetSupportedMetadata);
    ZLD_EXPORT(ShowPlugInDialog);
    ZLD_EXPORT(OpenImageW);
    ZLD_EXPORT(CloseImage);
    ZLD_EXPORT(GetImageInfo);
    ZLD_EXPORT(GetPageInfoW);
    ZLD_EXPORT(IsAutoRotated);
    ZLD_EXPORT(PageDecode);
    ZLD_EXPORT(GetColorProfileW);
    ZLD_EXPORT(GetMetadataList);
#undef ZLD_EXPORT
};

/// An open document, which closes itself.
using Image = std::unique_ptr<DecodeImg, decltype(&IDP_CloseImage)>;

/// The request to open a document that is wholly in memory, and is smaller than 4 GiB.
[[nodiscard]] OpenImageParams InMemory(std::span<const std::uint8_t> document);

/// The request for the main image at that size.
[[nodiscard]] PageDecodeParams PageRequest(int width, int height);

/// Null when the module refuses the document.
[[nodiscard]] Image Open(const Module& module, std::span<const std::uint8_t> document);

} // namespace Host
