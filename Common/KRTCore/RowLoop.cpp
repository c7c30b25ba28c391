/*
 * Splits a range of rows into one consecutive share per thread and runs them as a team. Stepping
 * through a share counts finished rows in a shared atomic, and the share of index 0, on the
 * calling thread, turns that count into reporter calls. A refusal or an exception sets the shared
 * stop flag, which the other shares see after their current row.
 */
#include "Common/KRTCore/RowLoop.h"

#include "Common/KRTCore/Threads.h"

#include <algorithm>
#include <atomic>

namespace KRTCore {

class RowLoopState {
public:
    RowLoopState(int firstRow, RowReporter report) : m_firstRow(firstRow), m_report(report) {}

    std::atomic<bool> stop = false;

    void CountRow()
    {
        if (m_report)
            m_finished.fetch_add(1, std::memory_order_relaxed);
    }

    /// Lets the reporter catch up with the finished rows. For the calling thread only.
    void Report()
    {
        const int finished = m_finished.load(std::memory_order_relaxed);
        while (m_reported < finished && !stop) {
            if (!m_report(m_firstRow + m_reported++))
                stop = true;
        }
    }

private:
    int m_firstRow;
    RowReporter m_report;
    std::atomic<int> m_finished = 0;
    int m_reported = 0;
};

namespace {

/// Below this much work, waking the team takes longer than it saves.
constexpr std::int64_t kSmallestParallelJob = 1 << 15;

int ThreadsFor(const Rows& rows)
{
    // A cost of 1000 gives 32 rows one thread (32000 < 32768) but lets 33 rows have more. Capping
    // the cost first keeps the product from overflowing.
    if (std::min(rows.cost, kSmallestParallelJob) * rows.Count() < kSmallestParallelJob)
        return 1;
    return std::min(AvailableThreads(), rows.Count());
}

} // namespace

bool RowShare::FinishRow()
{
    m_loop.CountRow();
    if (m_reports)
        m_loop.Report();
    return !m_loop.stop.load(std::memory_order_relaxed);
}

bool ForEachShare(Rows rows, FunctionRef<void(RowShare&)> work, RowReporter report)
{
    if (rows.end <= rows.first)
        return true;

    RowLoopState loop(rows.first, report);
    RunTeam(ThreadsFor(rows), loop.stop, [&](int index, int size) {
        // Ten rows among three threads split at 0, 3, 6 and 10. No share is empty, as the team
        // never outnumbers the rows.
        const auto boundary = [&](std::int64_t i) {
            return rows.first + static_cast<int>(i * rows.Count() / size);
        };
        RowShare share(loop, boundary(index), boundary(index + 1), index == 0);
        work(share);
    });
    // Other threads may finish rows after share 0 last reported, so the rest are reported here.
    loop.Report();
    return !loop.stop;
}

bool ForEachRow(Rows rows, FunctionRef<void(int)> work, RowReporter report)
{
    const auto eachRow = [work](RowShare& share) {
        for (const int row : share)
            work(row);
    };
    return ForEachShare(rows, eachRow, report);
}

} // namespace KRTCore
