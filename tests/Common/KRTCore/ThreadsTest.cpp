/*
 * Tests the row loops, progress reports, ParallelFor and the reader-writer lock with real threads.
 * ThreadCountScope sets the thread count for a test, so the expected shares do not depend on the
 * machine. Counters touched by several threads are atomic; plain variables are written by one
 * thread at a time or have one element per index.
 */
#include "Common/KRTCore/CMultiReadSingleWriteMutex.h"
#include "Common/KRTCore/ParallelFor.h"
#include "Common/KRTCore/RowLoop.h"
#include "tests/support/Checks.h"

#include <chrono>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace KRTCore;

namespace {

// Rows 10 to 109, a hundred in all, with a cost per row high enough to be worth threads. Starting
// at 10 exposes code that takes a row for a count from 0.
constexpr Rows kHeavyRows = {10, 110, 1 << 20};

TEST(RowLoop, RunsEveryRowOnceAndReportsInOrderOnTheCallingThread)
{
    for (const int threads : {1, 3, 16}) {
        const ThreadCountScope scope(threads);
        std::vector<int> runs(kHeavyRows.end), reported, expected(kHeavyRows.Count());
        std::iota(expected.begin(), expected.end(), kHeavyRows.first);
        const auto caller = std::this_thread::get_id();

        // A row body must see one available thread, so that nested loops do not start more. The
        // sum is therefore 1 only if the row ran once and saw exactly 1.
        EXPECT_TRUE(ForEachRow(
            kHeavyRows, [&](int row) { runs[row] += AvailableThreads(); },
            [&](int row) {
                // No lock is needed, because reports come on the calling thread. A report from
                // another thread would return false and so make the loop fail.
                reported.push_back(row);
                return std::this_thread::get_id() == caller;
            }));
        EXPECT_EQ(reported, expected);
        EXPECT_EQ(std::count(runs.begin() + kHeavyRows.first, runs.end(), 1), kHeavyRows.Count());
    }
}

TEST(RowLoop, UsesThreadsOnlyForWorkThatIsWorthThem)
{
    const ThreadCountScope scope(4);
    const auto sharesOf = [](Rows rows) {
        std::atomic<int> shares = 0;
        ForEachShare(rows, [&](RowShare&) { ++shares; });
        return shares.load();
    };
    EXPECT_EQ(sharesOf(kHeavyRows), 4);
    // Two rows cannot occupy more than two threads, however costly they are.
    EXPECT_EQ(sharesOf({0, 2, 1 << 20}), 2);
    EXPECT_EQ(sharesOf({0, 100, 10}), 1);
    EXPECT_EQ(sharesOf(kHeavyRows.InOrder()), 1);
    // An empty range does not call the body at all.
    EXPECT_EQ(sharesOf({5, 5, 1 << 20}), 0);
}

TEST(RowLoop, StopsAtTheReportThatCancels)
{
    // Cancelling at the first report leaves one call in the log. Cancelling at the hundredth and
    // last still makes the loop return false.
    for (const int cancelAt : {0, 99}) {
        ProgressLog log{.cancelAtCall = cancelAt};
        EXPECT_FALSE(ForEachRow(kHeavyRows, [](int) {}, log.Listen().EachRow(110)));
        EXPECT_EQ(std::ssize(log.calls), cancelAt + 1);
    }
    int rowsRun = 0;
    EXPECT_FALSE(ForEachRow(kHeavyRows.InOrder(), [&](int) { ++rowsRun; }, [](int row) { return row < 12; }));
    // Rows 10, 11 and 12 run; the report of row 12 cancels before row 13 begins.
    EXPECT_EQ(rowsRun, 3);
}

TEST(RowLoop, CarriesAWorkersExceptionToTheCaller)
{
    const ThreadCountScope scope(4);
    const auto failAtEnd = [](int row) {
        if (row == kHeavyRows.end - 1)
            throw std::runtime_error("row");
    };
    EXPECT_THROW(ForEachRow(kHeavyRows, failAtEnd), std::runtime_error);
    // Rows run with the available count lowered to 1, so this shows that the caller's setting
    // survives the exception.
    EXPECT_EQ(AvailableThreads(), 4);
}

TEST(Progress, ReportsEachPercentOfItsStageOnce)
{
    ProgressLog log;
    // The stage covers 0.5 to 0.8 of the span from 0.5 to 0.6, which is 55 to 58 percent. The
    // starting 55 is not reported, and 50 rows cause just three calls.
    ForEachRow({0, 50, 1}, [](int) {}, log.Listen(0.5, 0.6).Stage(0.5, 0.8).RisingPercent(50));
    EXPECT_EQ(log.calls, (std::vector<ProgressLog::Call>{{56, 100}, {57, 100}, {58, 100}}));
}

TEST(ParallelFor, RunsEveryIndexOnce)
{
    // The last two ranges, one empty and one reversed, must run nothing.
    for (const BlockedRange<int> range : {BlockedRange<int>{3, 500}, {7, 8}, {5, 5}, {9, 2}}) {
        std::vector<int> runs(500);
        ParallelFor(range, [&](int i) { ++runs[i]; }, CancellationSource());
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(runs[i], i >= range.begin && i < range.end) << i;
    }
}

TEST(ParallelFor, GivesEachThreadAStateOfItsOwn)
{
    const ThreadCountScope scope(4);
    struct Maker {
        // Remembers the thread that made the state, so that a use on another thread can be
        // counted.
        std::thread::id thread = std::this_thread::get_id();
    };
    std::atomic<int> made = 0, foreign = 0, run = 0;
    ParallelFor(
        BlockedRange<int>{0, 1000},
        [&] {
            ++made;
            return Maker();
        },
        [&](const Maker& state, int) {
            ++run;
            foreign += state.thread != std::this_thread::get_id();
        },
        CancellationSource());
    EXPECT_EQ(run, 1000);
    EXPECT_EQ(foreign, 0);
    // A fast thread may finish the indices before the others start, so fewer than four states are
    // fine.
    EXPECT_TRUE(made >= 1 && made <= 4) << made;
}

TEST(ParallelFor, LetsTheOtherThreadsTakeEveryIndexWhileOneIsHeldUp)
{
    // Rows of a document cost very different amounts, so indices must not be dealt out in fixed shares: the
    // thread that holds index 0 waits until the others have run the rest, which they can only do by taking
    // what a fixed share would have given to it. The deadline only keeps a failure from hanging.
    const ThreadCountScope scope(4);
    constexpr int kCount = 100;
    std::atomic<int> done = 0;
    bool othersRanTheRest = false;
    ParallelFor(
        BlockedRange<int>{0, kCount},
        [&](int index) {
            if (index != 0) {
                ++done;
                return;
            }
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (done < kCount - 1 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            // Only index 0 writes this flag, and it is read after the loop has returned.
            othersRanTheRest = done == kCount - 1;
        },
        CancellationSource());
    EXPECT_TRUE(othersRanTheRest);
}

TEST(ParallelFor, BeginsNothingAfterACancellationOrAnException)
{
    const ThreadCountScope scope(4);
    const BlockedRange<int> range{0, 100000};
    CancellationSource source;
    std::atomic<int> begun = 0;
    ParallelFor(range, [&](int) { ++begun, source.Cancel(); }, source);
    // Each of the four threads may have begun one index before it sees the cancellation. The
    // exchange also resets the count for the second half.
    EXPECT_LE(begun.exchange(0), 4);

    const auto fail = [&](int) { ++begun, throw std::runtime_error("index"); };
    EXPECT_THROW(ParallelFor(range, fail, CancellationSource()), std::runtime_error);
    EXPECT_LE(begun, 4);
}

TEST(ReaderWriterLock, LetsReadersPassAWaitingWriter)
{
    CMultiReadSingleWriteMutex_RP mutex;
    std::optional<CReaderLockGuard> first(mutex);
    int value = 0;
    std::jthread writer([&] {
        const CWriterLockGuard guard(mutex);
        value = 1;
    });
    // Gives the writer time to queue up. If it is slower than that, the test still passes but
    // proves less.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    // A lock that prefers writers would hang here, since the writer waits for the first reader and
    // this reader would wait for the writer.
    std::optional<CReaderLockGuard> second(mutex);
    // Released on a different thread from the one that locked, which std::shared_mutex does not
    // allow.
    std::jthread([&] { first.reset(); }).join();
    // The second reader alone still keeps the writer out.
    EXPECT_EQ(value, 0);
    second.reset();
    writer.join();
    const CReaderLockGuard third(mutex);
    EXPECT_EQ(value, 1);
}

} // namespace
