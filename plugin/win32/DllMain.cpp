#include "platform/Module.h"

#include <span>

#include <windows.h>

// The run time's own entry, which the module's entry stands before.
extern "C" BOOL WINAPI DllMainCRTStartup(HANDLE module, DWORD reason, void* reserved);

// The TLS callbacks of the libraries linked into the module, which LibraryTlsCallbacks.ld gathers.
extern "C" const PIMAGE_TLS_CALLBACK zld_library_tls_callbacks[];
extern "C" const PIMAGE_TLS_CALLBACK zld_library_tls_callbacks_end[];

namespace {

/// The thread team waits for its next loop inside this module's code, and nothing can end it safely under
/// the loader's lock. So FreeLibrary must leave the code where it is.
void PinModule(HINSTANCE module)
{
    HMODULE pinned = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<const wchar_t*>(module), &pinned);
}

/// The module is pinned, so the system detaches it only from a process that ends. By then it has stopped
/// every other thread wherever it was, perhaps holding a lock of the heap, of the thread library or of the
/// run time, and any clean-up could wait for such a lock for ever. The system frees all that the module
/// holds anyway.
constexpr bool ProcessIsEnding(DWORD reason)
{
    return reason == DLL_PROCESS_DETACH;
}

/// Stands for all the libraries' TLS callbacks, which would run the destructors of thread-specific keys and
/// remove handlers, under locks, when the process ends.
void NTAPI RunLibraryTlsCallbacks(void* module, DWORD reason, void* reserved)
{
    if (ProcessIsEnding(reason))
        return;
    for (const PIMAGE_TLS_CALLBACK callback :
         std::span(zld_library_tls_callbacks, zld_library_tls_callbacks_end)) {
        if (callback)
            callback(module, reason, reserved);
    }
}

} // namespace

/// The loader's list of TLS callbacks, which holds only this one.
[[gnu::section(".CRT$XLB"), gnu::used]] PIMAGE_TLS_CALLBACK g_moduleTlsCallback = RunLibraryTlsCallbacks;

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        Platform::g_hModule = module;
        PinModule(module);
    }
    return TRUE;
}

/// The module's entry point. When the process ends it skips all that the run time's entry would do then:
/// DllMain, the static destructors of the module and of the libraries linked into it, and their atexit table.
extern "C" BOOL WINAPI ModuleEntry(HINSTANCE module, DWORD reason, void* reserved)
{
    if (ProcessIsEnding(reason))
        return TRUE;
    return DllMainCRTStartup(module, reason, reserved);
}
