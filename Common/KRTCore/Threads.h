#pragma once

#include "Common/KRTCore/FunctionRef.h"

#include <atomic>

namespace KRTCore {

/// How many threads work started on this thread may use: one a processor, unless a ThreadCountScope lives.
[[nodiscard]] int AvailableThreads();

/// Sets AvailableThreads() for the current thread while it lives. Threads that already share one job run
/// under a count of 1, so that the loops inside them stay serial.
class ThreadCountScope {
public:
    explicit ThreadCountScope(int count);
    ~ThreadCountScope();
    ThreadCountScope(const ThreadCountScope&) = delete;
    ThreadCountScope& operator=(const ThreadCountScope&) = delete;

private:
    int m_previous;
};

/// Runs `work(index, size)` once on every thread of a team of at most `threads`; index 0 is the calling
/// thread. An exception sets `stop`, and the first one is thrown again once the whole team has finished.
void RunTeam(int threads, std::atomic<bool>& stop, FunctionRef<void(int index, int size)> work);

} // namespace KRTCore
