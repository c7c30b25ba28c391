/*
 * Reads and writes whole files by their UTF-8 names. Reading settles for a short result, while
 * writing treats anything less than the whole as failure and cleans up.
 */
#include "platform/FileContents.h"

#include "platform/posix/NativePath.h"

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

std::optional<std::vector<std::uint8_t>> ReadFileContents(const std::u16string& path)
{
    const std::string name = NativePath(path);
    std::ifstream file(name, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    // A size of 4294967295 bytes still passes, and one byte more is refused.
    if (!file || error || size > UINT32_MAX)
        return std::nullopt;

    std::vector<std::uint8_t> contents(size);
    file.read(reinterpret_cast<char*>(contents.data()), static_cast<std::streamsize>(size));
    // Drops the zeroed tail if fewer bytes arrived than the size promised.
    contents.resize(file.gcount());
    return contents;
}

bool WriteFileContents(const std::u16string& path, std::span<const std::uint8_t> contents) noexcept
{
    const std::string name = NativePath(path);
    const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return false;

    struct stat status = {};
    // A target such as /dev/null must not be unlinked when a write to it fails.
    const bool isDevice = fstat(file, &status) == 0 && !S_ISREG(status.st_mode);
    const bool written = write(file, contents.data(), contents.size()) == std::ssize(contents);
    // An error may surface only on closing, so that counts as a failed write too.
    if (close(file) == 0 && written)
        return true;
    if (!isDevice)
        unlink(name.c_str());
    return false;
}

} // namespace Platform
