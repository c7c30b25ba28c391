#pragma once

#include "ID_ZLD.h"

#include <filesystem>
#include <vector>

// What the host needs of the operating system.
namespace Host {

/// The command line after the program's name, in the system's own encoding.
[[nodiscard]] std::vector<std::filesystem::path> Arguments(int argc, char** argv);

/// The module beside the running program.
[[nodiscard]] std::filesystem::path DefaultModulePath();

[[nodiscard]] bool ErrorStreamIsTerminal();

/// Null on failure.
[[nodiscard]] void* OpenLibrary(const std::filesystem::path& path);
[[nodiscard]] void* FindExport(void* library, const char* name);
void CloseLibrary(void* library);

/// Owns a block that the module has handed over.
class GlobalBlock {
public:
    explicit GlobalBlock(HostMemory handle);
    ~GlobalBlock();
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;

    [[nodiscard]] const std::uint8_t* Data() const { return m_data; }

private:
    HostMemory m_handle;
    const std::uint8_t* m_data;
};

} // namespace Host
