/*
 * Serves the host's system calls through the Win32 API, using the wide functions for paths and
 * arguments. A handed-over block is locked for as long as its owner lives, which keeps the data
 * pointer valid.
 */
#include "host/System.h"

#include <memory>

#include <windows.h>

#include <shellapi.h>

namespace Host {

std::vector<std::filesystem::path> Arguments(int /*argc*/, char** /*argv*/)
{
    // The narrow arguments have lost whatever the code page lacks.
    int count = 0;
    // The array and its strings are one allocation that LocalFree releases, and the paths are
    // copied out before that happens.
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count),
                                                               LocalFree);
    if (!wide)
        return {};
    return {wide.get() + 1, wide.get() + count};
}

std::filesystem::path DefaultModulePath()
{
    constexpr DWORD kLongestPath = 32768;
    std::wstring program(kLongestPath, L'\0');
    // The call returns the length it wrote, so the resize cuts off the unused nulls, which would
    // otherwise stay in the path.
    program.resize(GetModuleFileNameW(nullptr, program.data(), kLongestPath));
    return std::filesystem::path(program).replace_filename("ID_ZLD.dll");
}

bool ErrorStreamIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

void* OpenLibrary(const std::filesystem::path& path)
{
    return LoadLibraryW(path.c_str());
}

void* FindExport(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseLibrary(void* library)
{
    FreeLibrary(static_cast<HMODULE>(library));
}

GlobalBlock::GlobalBlock(HostMemory handle)
    : m_handle(handle), m_data(static_cast<const std::uint8_t*>(GlobalLock(handle)))
{
}

GlobalBlock::~GlobalBlock()
{
    // The lock taken in the constructor is given back before the block is freed.
    GlobalUnlock(m_handle);
    GlobalFree(m_handle);
}

} // namespace Host
