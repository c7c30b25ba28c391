/*
 * Serves the host's system calls through the dynamic loader, /proc and the C heap. A handed-over
 * block's handle is its address here, so it needs no locking and is released with free.
 */
#include "host/System.h"

#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

namespace Host {

std::vector<std::filesystem::path> Arguments(int argc, char** argv)
{
    // Skips the program's name, which requires argc to be at least 1.
    return {argv + 1, argv + argc};
}

std::filesystem::path DefaultModulePath()
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("ID_ZLD.so");
}

bool ErrorStreamIsTerminal()
{
    return isatty(STDERR_FILENO) != 0;
}

void* OpenLibrary(const std::filesystem::path& path)
{
    return dlopen(path.c_str(), RTLD_NOW);
}

void* FindExport(void* library, const char* name)
{
    return dlsym(library, name);
}

void CloseLibrary(void* library)
{
    dlclose(library);
}

GlobalBlock::GlobalBlock(HostMemory handle)
    : m_handle(handle), m_data(static_cast<const std::uint8_t*>(handle))
{
}

GlobalBlock::~GlobalBlock()
{
    std::free(m_handle);
}

} // namespace Host
