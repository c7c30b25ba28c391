#include "platform/FileProbe.h"

#include "platform/win32/Handle.h"

namespace Platform {

bool IsMissingFromItsFolder(const std::u16string& path) noexcept
{
    HANDLE file = CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;

    CloseHandle(file);
    return false;
}

} // namespace Platform
