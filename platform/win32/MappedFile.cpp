/*
 * Maps whole files for writing through a file handle and a mapping object, both closed on return
 * from MapFile. The view alone keeps the file open afterwards.
 */
#include "platform/MappedFile.h"

#include "platform/win32/Handle.h"

namespace Platform {

void FileViewDeleter::operator()(std::uint8_t* view) const noexcept
{
    UnmapViewOfFile(view);
}

FileView MapFile(const std::u16string& path) noexcept
{
    // Sharing is 0, so this fails while another handle has the file open for reading or writing.
    const Handle file = OpenHandle(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING);
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size))
        return {};

    // A maximum size of 0 stands for the file's current size, and creating the mapping fails if
    // the file is empty.
    const Handle mapping(CreateFileMappingW(file.get(), nullptr, PAGE_READWRITE, 0, 0, nullptr));
    if (!mapping)
        return {};

    // The view holds its own references to the mapping and the file.
    void* view = MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, 0);
    return {static_cast<std::uint8_t*>(view), FileViewDeleter{static_cast<std::size_t>(size.QuadPart)}};
}

void RemoveFile(const std::u16string& path) noexcept
{
    DeleteFileW(Wide(path));
}

} // namespace Platform
