#include "platform/FileContents.h"

#include "platform/posix/NativePath.h"

#include <fstream>

namespace Platform {

std::optional<std::vector<std::uint8_t>> ReadFileContents(const std::u16string& path)
{
    const std::string name = NativePath(path);
    std::ifstream file(name, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    if (!file || error || size > UINT32_MAX)
        return std::nullopt;

    std::vector<std::uint8_t> contents(size);
    file.read(reinterpret_cast<char*>(contents.data()), static_cast<std::streamsize>(size));
    contents.resize(file.gcount());
    return contents;
}

} // namespace Platform
