#include "tests/plugin/ModuleFixture.h"

#include <csignal>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

namespace {

constexpr int kStopped = -1;

/// The exit status of a program that lies beside this one, which is stopped if it has not ended within two
/// minutes.
int RunProgramBeside(const char* name, std::vector<std::string> arguments)
{
    std::string program = Host::DefaultModulePath().replace_filename(name).string();
    std::vector<char*> argv = {program.data()};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return kStopped;

    int status = 0;
    for (int tries = 0; tries < 1200; ++tries) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : kStopped;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return kStopped;
}

// Here the module's static destructors run while the host's threads are still at work in it.
TEST(ProcessEnd, EndsWithTheHostsStatusWhileTheHostsThreadsDecode)
{
    const ScratchFile document;
    ASSERT_TRUE(WriteQuittingHostDocument(document));
    for (const char* milliseconds : {"0", "5", "40", "150", "400"}) {
        EXPECT_EQ(RunProgramBeside("quitting_host", {document.path.string(), "--busy", milliseconds}),
                  kQuitStatus)
            << "after " << milliseconds << " ms";
    }
    EXPECT_EQ(RunProgramBeside("quitting_host", {document.path.string(), "--settled"}), kQuitStatus);
}

} // namespace
