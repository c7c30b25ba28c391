/*
 * Counts and starts threads through the Win32 API, and checks the module's About box from a second
 * thread and its icon and strings through the resource functions.
 */
#include "Common/PImage/framework/FilterTable.h"
#include "tests/plugin/ModuleFixture.h"

#include <thread>

#include <windows.h>

#include <tlhelp32.h>

int CountThreads()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 thread = {};
    // Thread32First fails unless the size is filled in.
    thread.dwSize = sizeof thread;
    int count = 0;
    // The snapshot covers the whole system, so the owner decides what counts.
    for (BOOL found = Thread32First(snapshot, &thread); found; found = Thread32Next(snapshot, &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

void RunOnHostThread(KRTCore::FunctionRef<void()> work)
{
    // CreateThread takes a plain function and one pointer, so the lambda captures nothing and gets
    // the address of `work`, which stays valid because of the wait below.
    const auto run = [](void* argument) -> DWORD { return (*static_cast<decltype(work)*>(argument))(), 0; };
    HANDLE thread = CreateThread(nullptr, 0, run, &work, 0, nullptr);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

namespace {

HWND AwaitAboutBox()
{
    // Gives up after 3000 tries 10 ms apart, about 30 seconds. A dialog that exists but is not yet
    // shown counts as not found.
    for (int tries = 0; tries < 3000; ++tries, Sleep(10)) {
        if (HWND dialog = FindWindowW(nullptr, L"About ID_ZLD"); dialog && IsWindowVisible(dialog))
            return dialog;
    }
    return nullptr;
}

TEST_F(LoadedModule, ShowsItsVersionInTheAboutBoxUntilThatIsClosed)
{
    for (const auto& [message, control] :
         {std::pair{WM_COMMAND, IDOK}, {WM_COMMAND, IDCANCEL}, {WM_CLOSE, 0}}) {
        // The call lasts as long as the box is open, so it needs its own thread. The jthread joins
        // at the end of each round, before the next box opens.
        const std::jthread viewer([&] { EXPECT_EQ(module.ShowPlugInDialog(nullptr), 0); });
        HWND dialog = AwaitAboutBox();
        ASSERT_TRUE(dialog);

        wchar_t line[80] = {};
        GetDlgItemTextW(dialog, 103, line, 80);
        EXPECT_STREQ(line, L"Version 1.0.0.0001");
        PostMessageW(dialog, message, control, 0);
    }
}

TEST_F(LoadedModule, CarriesItsIconAndStrings)
{
    HMODULE dll = GetModuleHandleW(L"ID_ZLD.dll");
    EXPECT_TRUE(LoadIconW(dll, MAKEINTRESOURCEW(101)));

    std::vector<int> ids = {8221, 8222};
    for (int type = 0; type <= static_cast<int>(FilterTypeId::Crop); ++type) {
        // Numbers for which no filter is made are passed over.
        if (const auto filter = CreateFilter(FilterTypeId{type}))
            ids.push_back(filter->GetNameStringId());
    }
    for (const int id : ids) {
        wchar_t text[300];
        EXPECT_GT(LoadStringW(dll, id, text, 300), 0) << id;
    }
}

} // namespace
