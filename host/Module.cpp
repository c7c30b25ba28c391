/*
 * Loads the plug-in's library, looks up its exports by name, and prepares the requests that they
 * take. The function pointers are members initialised through Find after m_library, so a library
 * that failed to load is reported by the first lookup and the constructor throws.
 */
#include "host/Module.h"

#include <stdexcept>

namespace Host {

Module::Module(const std::filesystem::path& path)
    : m_library(OpenLibrary(std::filesystem::absolute(path)), CloseLibrary)
{
}

void* Module::Find(const char* name) const
{
    if (!m_library)
        throw std::runtime_error("cannot load the module");
    if (void* address = FindExport(m_library.get(), name))
        return address;
    throw std::runtime_error(std::string("the module does not export ") + name);
}

OpenImageParams InMemory(std::span<const std::uint8_t> document)
{
    OpenImageParams params = {};
    params.buffer = document.data();
    params.totalSize = static_cast<std::uint32_t>(document.size());
    params.readMore = [](void* /*context*/, std::uint32_t needed, std::uint32_t* available) {
        *available = needed;
        return 1;
    };
    return params;
}

PageDecodeParams PageRequest(int width, int height)
{
    constexpr int kModeGivenItem = 1;
    PageDecodeParams params = {};
    params.width = width;
    params.height = height;
    params.mode = kModeGivenItem;
    return params;
}

Image Open(const Module& module, std::span<const std::uint8_t> document)
{
    const OpenImageParams params = InMemory(document);
    DecodeImg* image = nullptr;
    // The result code is dropped, as a pointer left null tells enough: it makes an empty Image,
    // which never calls CloseImage.
    module.OpenImageW(&params, &image);
    return {image, module.CloseImage};
}

} // namespace Host
