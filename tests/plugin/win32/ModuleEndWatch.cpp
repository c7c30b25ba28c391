// A library for a host to load after the module, with no run time of its own, whose clean-up could hang in a
// process that ends. The system stops the other threads of an ending process and then detaches its libraries
// in the reverse order of their loading, so this one just before the module. From then on the module's
// writable sections are read-only, and the first write into them ends the process with kTouchedStatus and
// says where it came from.
#include <windows.h>

namespace {

constexpr UINT kTouchedStatus = 86;
constexpr ULONG_PTR kWriteAccess = 1;

const BYTE* g_moduleStart = nullptr;
const BYTE* g_moduleEnd = nullptr;

bool InModule(ULONG_PTR address)
{
    const auto* byte = reinterpret_cast<const BYTE*>(address);
    return byte >= g_moduleStart && byte < g_moduleEnd;
}

char* Append(char* out, const char* text)
{
    while (*text)
        *out++ = *text++;
    return out;
}

/// Writes an address in the module as its offset there, any other as it stands.
char* AppendAddress(char* out, ULONG_PTR address)
{
    const bool inModule = InModule(address);
    const ULONG_PTR value = inModule ? address - reinterpret_cast<ULONG_PTR>(g_moduleStart) : address;
    out = Append(out, inModule ? "offset 0x" : "address 0x");
    for (int shift = inModule ? 28 : 60; shift >= 0; shift -= 4)
        *out++ = "0123456789abcdef"[(value >> shift) & 0xF];
    return out;
}

/// Uses no lock and no memory of the heap: the stopped threads may have held them.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (!g_moduleStart || record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION || record.NumberParameters < 2 ||
        record.ExceptionInformation[0] != kWriteAccess || !InModule(record.ExceptionInformation[1]))
        return EXCEPTION_CONTINUE_SEARCH;

    static char line[128];
    char* end = Append(line, "ID_ZLD.dll: the process was ending when code at ");
    end = AppendAddress(end, reinterpret_cast<ULONG_PTR>(record.ExceptionAddress));
    end = Append(end, " wrote to ");
    end = AppendAddress(end, record.ExceptionInformation[1]);
    *end++ = '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line, static_cast<DWORD>(end - line), &written, nullptr);
    TerminateProcess(GetCurrentProcess(), kTouchedStatus);
    return EXCEPTION_CONTINUE_SEARCH;
}

void ProtectWritableSections(HMODULE module)
{
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(headers);
    for (WORD i = 0; i < headers->FileHeader.NumberOfSections; ++i, ++section) {
        DWORD previous = 0;
        if (section->Characteristics & IMAGE_SCN_MEM_WRITE)
            VirtualProtect(base + section->VirtualAddress, section->Misc.VirtualSize, PAGE_READONLY,
                           &previous);
    }
    g_moduleEnd = base + headers->OptionalHeader.SizeOfImage;
    g_moduleStart = base;
}

} // namespace

extern "C" BOOL WINAPI WatchEntry(HINSTANCE /*library*/, DWORD reason, void* reserved)
{
    // Adding the handler allocates, which a process that ends must not.
    if (reason == DLL_PROCESS_ATTACH)
        return AddVectoredExceptionHandler(1, OnException) != nullptr;
    if (reason == DLL_PROCESS_DETACH && reserved != nullptr) {
        if (HMODULE module = GetModuleHandleW(L"ID_ZLD.dll"))
            ProtectWritableSections(module);
    }
    return TRUE;
}
