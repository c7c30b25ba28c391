#include "tests/plugin/ModuleFixture.h"

#include <fstream>

#include <windows.h>

namespace {

struct Ended {
    DWORD status;
    std::string errors;
};

/// Runs a program that lies beside this one, and stops it if it has not ended within two minutes.
Ended RunProgramBeside(const wchar_t* name, std::initializer_list<std::wstring> arguments)
{
    constexpr DWORD kTwoMinutes = 120'000;
    constexpr DWORD kStopped = 0xDEAD;
    std::wstring commandLine = L'"' + Host::DefaultModulePath().replace_filename(name).wstring() + L'"';
    for (const std::wstring& argument : arguments)
        commandLine += L" \"" + argument + L'"';

    const ScratchFile errors;
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE errorFile = CreateFileW(errors.path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = errorFile;
    PROCESS_INFORMATION process = {};
    Ended ended = {kStopped, {}};
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        if (WaitForSingleObject(process.hProcess, kTwoMinutes) == WAIT_OBJECT_0)
            GetExitCodeProcess(process.hProcess, &ended.status);
        else
            TerminateProcess(process.hProcess, kStopped);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(errorFile);
    std::ifstream written(errors.path);
    std::getline(written, ended.errors, '\0');
    return ended;
}

// The module writes none of its memory while the process ends, so it takes no lock and frees nothing then
// either: the threads that the system has stopped may have held any lock. A library loaded after the module
// watches its memory from the moment the process began to end.
TEST(ProcessEnd, LeavesTheModuleUntouchedWhenTheHostQuits)
{
    const ScratchFile document;
    ASSERT_TRUE(WriteQuittingHostDocument(document));
    const std::wstring watch = Host::DefaultModulePath().replace_filename("module_end_watch.dll").wstring();
    const Ended ended =
        RunProgramBeside(L"quitting_host.exe", {document.path.wstring(), L"--settled", watch});
    EXPECT_EQ(ended.status, DWORD{kQuitStatus}) << ended.errors;
}

} // namespace
