#include "Common/PImage/core/CDIBFactory.h"
#include "platform/Module.h"

#include <windows.h>

namespace {

/// The thread team waits for its next loop inside this module's code, and nothing can end it safely under
/// the loader's lock. So FreeLibrary must leave the code where it is.
void PinModule(HINSTANCE module)
{
    HMODULE pinned = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<const wchar_t*>(module), &pinned);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH) {
        Platform::g_hModule = module;
        PinModule(module);
    } else if (reason == DLL_PROCESS_DETACH) {
        SetDIBFactory(nullptr);
    }
    return TRUE;
}
