/*
 * Copies the fixed part of a module's version resource in the constructor and splits its product
 * version into four numbers on request. A failure at any step leaves the zeroed record as it was.
 */
#include "plugin/win32/CFileVersionInfo.h"

#include <cstring>
#include <memory>
#include <new>

CFileVersionInfo::CFileVersionInfo(HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A length equal to MAX_PATH means that the path was cut off, so it counts as a failure, like
    // 0.
    const DWORD size = length > 0 && length < MAX_PATH ? GetFileVersionInfoSizeW(path, nullptr) : 0;
    // This runs inside a dialog procedure, which no exception may leave.
    const std::unique_ptr<std::byte[]> block(new (std::nothrow) std::byte[size]);

    void* fixed = nullptr;
    UINT fixedSize = 0;
    // `fixed` points into `block`, which is freed on return, hence the copy.
    if (size > 0 && block && GetFileVersionInfoW(path, 0, size, block.get()) &&
        VerQueryValueW(block.get(), L"\\", &fixed, &fixedSize) && fixedSize >= sizeof m_fixed)
        std::memcpy(&m_fixed, fixed, sizeof m_fixed);
}

std::array<int, 4> CFileVersionInfo::GetProductVersion() const
{
    // Each DWORD packs two numbers: 0x00020005 gives 2 and 5.
    return {HIWORD(m_fixed.dwProductVersionMS), LOWORD(m_fixed.dwProductVersionMS),
            HIWORD(m_fixed.dwProductVersionLS), LOWORD(m_fixed.dwProductVersionLS)};
}
