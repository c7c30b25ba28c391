/*
 * Tries to open the file and judges by the error: a missing folder reports ERROR_PATH_NOT_FOUND
 * and so gives false.
 */
#include "platform/FileProbe.h"

#include "platform/win32/Handle.h"

namespace Platform {

bool IsMissingFromItsFolder(const std::u16string& path) noexcept
{
    const Handle file = OpenHandle(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    return !file && GetLastError() == ERROR_FILE_NOT_FOUND;
}

} // namespace Platform
