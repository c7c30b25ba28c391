#include "tests/plugin/ModuleFixture.h"

#include <csignal>
#include <thread>

#include <sys/resource.h>

int CountThreads()
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

void RunOnHostThread(KRTCore::FunctionRef<void()> work)
{
    std::thread(work).join();
}

TEST_F(LoadedModule, DeletesAProfileThatItCouldNotWriteWhole)
{
    const Host::Image image = Open({tiny, tiny}, SampleMetadata().get());
    const ScratchFile file;
    const ColorProfileParams params = {0, file.name.c_str()};

    rlimit usual = {};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit oneByte = {1, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &oneByte);
    const int code = module.GetColorProfileW(image.get(), &params);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(code, -1);
    EXPECT_FALSE(std::filesystem::exists(file.path));
}
