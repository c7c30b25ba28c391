#include "platform/FileContents.h"

#include "platform/win32/Handle.h"

namespace Platform {

std::optional<std::vector<std::uint8_t>> ReadFileContents(const std::u16string& path)
{
    HANDLE opened = CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return std::nullopt;

    const Handle file(opened);
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size) || size.HighPart != 0)
        return std::nullopt;

    std::vector<std::uint8_t> contents(size.LowPart);
    DWORD bytesRead = 0;
    ReadFile(file.get(), contents.data(), size.LowPart, &bytesRead, nullptr);
    contents.resize(bytesRead);
    return contents;
}

} // namespace Platform
