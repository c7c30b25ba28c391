/*
 * Shows the modal About box and writes the module's product version into it. The dialog procedure
 * fills in the version on WM_INITDIALOG, before the box appears, and ends the dialog on OK or
 * Cancel.
 */
#include "plugin/AboutBox.h"

#include "platform/Module.h"
#include "plugin/win32/CFileVersionInfo.h"
#include "plugin/win32/ResourceIds.h"

#include <cwchar>

namespace {

constexpr int kLineCapacity = 80;

/// The control's text is a format with a place for the version.
void SetDlgItemVersionText(HMODULE module, HWND dialog, int control)
{
    const auto [major, minor, patch, build] = CFileVersionInfo(module).GetProductVersion();
    wchar_t version[kLineCapacity] = {};
    // _snwprintf adds no NUL when it cuts the text, so the last, zeroed character is kept out of
    // its reach. Version 1, 2, 3, 45 becomes 1.2.3.0045.
    _snwprintf(version, kLineCapacity - 1, L"%d.%d.%d.%.4d", major, minor, patch, build);

    wchar_t format[kLineCapacity] = {};
    wchar_t line[kLineCapacity] = {};
    GetDlgItemTextW(dialog, control, format, kLineCapacity);
    _snwprintf(line, kLineCapacity - 1, format, version);
    SetDlgItemTextW(dialog, control, line);
}

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM /*lParam*/)
{
    if (message == WM_INITDIALOG) {
        SetDlgItemVersionText(static_cast<HMODULE>(Platform::g_hModule), dialog, IDC_VERSION);
        // TRUE lets the system give the focus to the first control.
        return TRUE;
    }
    const int control = LOWORD(wParam);
    // Escape and the title bar's close button also arrive as IDCANCEL.
    if (message == WM_COMMAND && HIWORD(wParam) == 0 && (control == IDOK || control == IDCANCEL)) {
        EndDialog(dialog, control);
        return TRUE;
    }
    return FALSE;
}

} // namespace

void ShowAboutBox(void* parentWindow)
{
    DialogBoxParamW(static_cast<HMODULE>(Platform::g_hModule), MAKEINTRESOURCEW(IDD_ABOUT),
                    static_cast<HWND>(parentWindow), AboutDlgProc, 0);
}
