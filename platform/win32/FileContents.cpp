/*
 * Reads and writes whole files with a single call each, which a 32-bit byte count allows. Reading
 * accepts a short result, while writing deletes what it could not complete.
 */
#include "platform/FileContents.h"

#include "platform/win32/Handle.h"

namespace Platform {

std::optional<std::vector<std::uint8_t>> ReadFileContents(const std::u16string& path)
{
    const Handle file = OpenHandle(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    LARGE_INTEGER size;
    // A nonzero high part means 4 GiB or more, which the low part alone could not express.
    if (!file || !GetFileSizeEx(file.get(), &size) || size.HighPart != 0)
        return std::nullopt;

    std::vector<std::uint8_t> contents(size.LowPart);
    DWORD bytesRead = 0;
    ReadFile(file.get(), contents.data(), size.LowPart, &bytesRead, nullptr);
    // After a short or failed read only the bytes that arrived remain.
    contents.resize(bytesRead);
    return contents;
}

bool WriteFileContents(const std::u16string& path, std::span<const std::uint8_t> contents) noexcept
{
    // The file only carries its bytes to the host, so it may stay in the cache.
    Handle file = OpenHandle(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_SEQUENTIAL_SCAN);
    if (!file)
        return false;

    DWORD written = 0;
    if (WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
        written == contents.size())
        return true;
    // The handle was opened without delete sharing, so it has to be closed before the file can be
    // deleted.
    file.reset();
    DeleteFileW(Wide(path));
    return false;
}

} // namespace Platform
