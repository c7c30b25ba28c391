/*
 * Traces failed Direct2D and Direct3D calls, and adds a message box when an interface is missing.
 */
#include "Common/PImage/direct2d/Direct2DErrors.h"

#include "Common/PImage/core/DebugTrace.h"
#include "platform/Module.h"

namespace {

constexpr unsigned kWarningCaptionId = 8221;
constexpr unsigned kWarningTextId = 8222;
constexpr std::size_t kCaptionCapacity = 2000;
constexpr std::size_t kTextCapacity = 300;

} // namespace

void ReportD2DError(HRESULT code, const char* path, int line, const char* function)
{
    DebugTrace("   *** D2D ERROR *** 0x%X occurred in %s at line %d in function %s\n",
               static_cast<unsigned>(code), path, line, function);
}

void ShowGPUErrorMessage()
{
    const std::u16string text = Platform::LoadModuleString(kWarningTextId, kTextCapacity);
    const std::u16string caption = Platform::LoadModuleString(kWarningCaptionId, kCaptionCapacity);
    // The strings hold UTF-16, and wchar_t is also 16 bits wide on Windows.
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.c_str()),
                reinterpret_cast<const wchar_t*>(caption.c_str()), MB_ICONWARNING);
}

bool direct2d::Succeeded(HRESULT code, const Step& step)
{
    // S_FALSE passes as well, since every code without the failure bit counts as success.
    if (SUCCEEDED(code))
        return true;
    ReportD2DError(code, step.path, step.line, step.function);
    // QueryInterface gives this code when the device does not offer the interface asked for.
    if (code == E_NOINTERFACE)
        ShowGPUErrorMessage();
    return false;
}
