#include "platform/FileProbe.h"

#include "platform/posix/NativePath.h"

#include <cerrno>

#include <unistd.h>

namespace Platform {

bool IsMissingFromItsFolder(const std::u16string& path) noexcept
{
    std::string name = NativePath(path);
    if (name.empty() || access(name.c_str(), F_OK) == 0 || errno != ENOENT)
        return false;

    // ENOENT does not tell a missing file from a missing folder.
    const std::size_t separator = name.rfind('/');
    if (separator == std::string::npos)
        return true;
    name.resize(separator + 1);
    return access(name.c_str(), F_OK) == 0;
}

} // namespace Platform
