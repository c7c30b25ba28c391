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

/// Opens a file for this process alone. Null on failure.
inline Handle OpenExclusively(const std::u16string& path, DWORD access, DWORD disposition) noexcept
{
    HANDLE file = CreateFileW(Wide(path), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return Handle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

} // namespace Platform
