/*
 * Checks that the module is a good guest in its host's process: it gathers no threads, decodes on
 * several threads at once and leaves the floating-point state alone. The two thread tests run one
 * round first, take the thread count after it as their base, and compare again after kCycles more
 * rounds.
 */
#include "tests/plugin/ModuleFixture.h"

#include <cfenv>
#include <thread>

#include <xmmintrin.h>

namespace {

constexpr Size kPage = {400, 300};
constexpr Size kReduced = {333, 211};
constexpr int kCycles = 300;

/// A thread that has been joined may still be counted for a moment.
bool ThreadsSettleTo(int count)
{
    // Waits 500 times 10 ms, so about five seconds at most, and stops as soon as the count is low
    // enough. Fewer threads than the base are fine.
    for (int tries = 0; tries < 500 && CountThreads() > count; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return CountThreads() <= count;
}

TEST(Guest, SurvivesBeingLoadedAndUnloadedWithoutGatheringThreads)
{
    const ZLDLib::Bytes document =
        MakeDocument({PhotoPicture(PF_GREY8, kPage), NoisePicture(PF_BGR24, {1, 1})});
    const auto cycle = [&] {
        const Host::Module module;
        module.InitW(nullptr);
        // The image is a temporary that ends with this statement, so it is gone before the module
        // is freed and unloaded.
        const int code = Decode(module, Host::Open(module, document), Request(kReduced)).code;
        module.Free();
        return code;
    };
    ASSERT_EQ(cycle(), 0);
    const int threads = CountThreads();
    for (int i = 0; i < kCycles; ++i)
        ASSERT_EQ(cycle(), 0);
    EXPECT_TRUE(ThreadsSettleTo(threads));
}

TEST_F(LoadedModule, LeavesNoThreadsBehindShortLivedHostThreads)
{
    const Host::Image image = Open({PhotoPicture(PF_GREY8, kPage), tiny});
    const auto decodeOnNewThread = [&] {
        RunOnHostThread([&] { EXPECT_EQ(Decode(module, image, Request(kReduced)).code, 0); });
    };
    decodeOnNewThread();
    const int threads = CountThreads();
    for (int i = 0; i < kCycles; ++i)
        decodeOnNewThread();
    EXPECT_TRUE(ThreadsSettleTo(threads)) << CountThreads() << " threads, from " << threads;
}

TEST_F(LoadedModule, DecodesOneDocumentOnSeveralThreadsWhileOneCancels)
{
    const Host::Image image = Open({PhotoPicture(PF_BGR24, kPage), tiny});
    const Decoded expected = Decode(module, image, Request(kReduced));
    ASSERT_EQ(expected.code, 0);

    // Declared after the image and the expected page, so the threads are joined before either is
    // destroyed.
    std::vector<std::jthread> threads;
    for (const bool cancels : {false, true, false}) {
        threads.emplace_back([&, cancels] {
            PageDecodeParams request = Request(kReduced);
            // Returning 0 cancels the decode, here once progress reaches 30. The other two threads
            // must still get the expected bytes.
            if (cancels)
                request.progress = [](void*, int done, int) -> int { return done < 30; };
            for (int i = 0; i < 10; ++i) {
                const Decoded page = Decode(module, image, request);
                EXPECT_TRUE(cancels ? page.code == -11 : page.packed == expected.packed);
            }
        });
    }
}

TEST_F(LoadedModule, NeitherUsesNorChangesTheHostsRoundingMode)
{
    const Host::Image image = Open({PhotoPicture(PF_RGBA64, {90, 60}), tiny});
    const Decoded expected = Decode(module, image, Request({47, 31}));

    std::fesetround(FE_UPWARD);
    const Decoded page = Decode(module, image, Request({47, 31}));
    const int mode = std::fegetround();
    // Back to the usual mode before the checks, so that they do not run under the changed one.
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(mode, FE_UPWARD);
    EXPECT_TRUE(page.code == 0 && page.packed == expected.packed);

    // As a host sets it that never uses the x87 unit. This one traps on every inexact result, too.
    const unsigned usual = _mm_getcsr();
    const unsigned hosts = _MM_ROUND_DOWN | _MM_FLUSH_ZERO_ON | (_MM_MASK_MASK & ~_MM_MASK_INEXACT);
    _mm_setcsr(hosts);
    const Decoded another = Decode(module, image, Request({47, 31}));
    // The register also holds the sticky exception flags, which are clear in the host's value.
    // Equality therefore shows that the decode left no flag behind, besides keeping rounding and
    // masks.
    const unsigned state = _mm_getcsr();
    _mm_setcsr(usual);
    EXPECT_EQ(state, hosts);
    EXPECT_TRUE(another.packed == expected.packed);
}

} // namespace
