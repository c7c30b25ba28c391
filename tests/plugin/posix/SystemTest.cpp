/*
 * Counts threads through /proc, runs work on a fresh std::thread, and tests the module under
 * process-wide limits that are set just around one call and put back before the checks.
 */
#include "tests/plugin/ModuleFixture.h"

#include <csignal>
#include <thread>

#include <pthread.h>
#include <sys/resource.h>

int CountThreads()
{
    // The kernel keeps one entry here per thread, the caller's included.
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
    // Left to its default action, this signal would kill the process; ignored, it lets a write
    // past the one byte fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &oneByte);
    const int code = module.GetColorProfileW(image.get(), &params);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(code, -1);
    EXPECT_FALSE(std::filesystem::exists(file.path));
}

TEST_F(LoadedModule, DecodesAloneWhenNoThreadCanBeStarted)
{
    const Host::Image image = Open({PhotoPicture(PF_BGR24, {400, 300}), tiny});
    const Decoded expected = Decode(module, image, Request({333, 211}));

    // On a new thread, which has no team yet.
    RunOnHostThread([&] {
        pthread_attr_t usual, impossible;
        pthread_getattr_default_np(&usual);
        pthread_attr_init(&impossible);
        pthread_attr_setstacksize(&impossible, std::size_t{1} << 60);
        // No address space holds a stack of 2^60 bytes, so starting a thread with default
        // attributes fails until the usual ones are back.
        pthread_setattr_default_np(&impossible);
        const Decoded page = Decode(module, image, Request({333, 211}));
        pthread_setattr_default_np(&usual);
        EXPECT_EQ(page.code, 0);
        EXPECT_TRUE(page.packed == expected.packed);
    });
}
