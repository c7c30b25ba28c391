/*
 * Maps whole files as shared memory, so that changes made through the view reach the file. The
 * deleter carries the size because munmap needs it.
 */
#include "platform/MappedFile.h"

#include "platform/posix/NativePath.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

void FileViewDeleter::operator()(std::uint8_t* view) const noexcept
{
    munmap(view, size);
}

FileView MapFile(const std::u16string& path) noexcept
{
    const int file = open(NativePath(path).c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0)
        return {};

    struct stat status = {};
    const std::size_t size = fstat(file, &status) == 0 ? status.st_size : 0;
    // A length of zero makes mmap fail, so an empty file or a failed fstat ends as null below.
    void* view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    // The mapping outlives the descriptor.
    close(file);
    if (view == MAP_FAILED)
        return {};
    return {static_cast<std::uint8_t*>(view), FileViewDeleter{size}};
}

void RemoveFile(const std::u16string& path) noexcept
{
    unlink(NativePath(path).c_str());
}

} // namespace Platform
