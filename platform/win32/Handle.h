#pragma once

#include <memory>
#include <string>

#include <windows.h>

namespace Platform {

struct HandleCloser {
    void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};

/// An owned kernel handle.
using Handle = std::unique_ptr<void, HandleCloser>;

inline const wchar_t* Wide(const std::u16string& text) noexcept
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

/// Opens a file. Null on failure, and GetLastError then says why.
inline Handle OpenHandle(const std::u16string& path, DWORD access, DWORD sharing, DWORD disposition,
                         DWORD attributes = FILE_ATTRIBUTE_NORMAL) noexcept
{
    HANDLE file = CreateFileW(Wide(path), access, sharing, nullptr, disposition, attributes, nullptr);
    return Handle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

} // namespace Platform
