/*
 * Joins the folder that the shell reports with the relative path, and turns running out of memory
 * into an empty result.
 */
#include "platform/CommonFolder.h"

#include <new>

#include <windows.h>

#include <shlobj.h>

namespace Platform {

std::optional<std::u16string> PathInCommonFolder(std::u16string_view relativePath) noexcept
{
    wchar_t folder[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
        return {};

    try {
        std::u16string path(folder, folder + lstrlenW(folder));
        // Avoids a doubled separator: "D:\" stays as it is, while "C:\Common" gains a backslash.
        if (!path.ends_with(u'\\'))
            path += u'\\';
        path += relativePath;
        return path;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace Platform
