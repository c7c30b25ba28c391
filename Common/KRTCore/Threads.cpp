#include "Common/KRTCore/Threads.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <omp.h>

namespace KRTCore {
namespace {

constexpr int kOneThreadAProcessor = 0;
thread_local int t_threadCount = kOneThreadAProcessor;

/// The size of this thread's last team, whose members wait for the next one.
thread_local int t_waitingTeam = 1;

/// How many threads, up to `wanted`, the system lets us start at once.
int CountStartableThreads(int wanted)
{
    std::mutex gate;
    std::vector<std::jthread> trial;
    const std::lock_guard closed(gate);
    try {
        while (std::ssize(trial) < wanted)
            trial.emplace_back([&gate] { const std::lock_guard passing(gate); });
        return wanted;
    } catch (const std::exception&) {
        return static_cast<int>(trial.size());
    }
}

/// OpenMP ends the whole process when it cannot start a thread, so a team grows only by as many as have just
/// been shown to start, with one to spare for what it allocates besides.
int AffordableTeam(int threads)
{
    if (threads > t_waitingTeam)
        threads = t_waitingTeam + std::max(CountStartableThreads(threads - t_waitingTeam + 1) - 1, 0);
    if (threads > 1)
        t_waitingTeam = threads;
    return threads;
}

} // namespace

int AvailableThreads()
{
    static const int processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return t_threadCount == kOneThreadAProcessor ? processors : t_threadCount;
}

ThreadCountScope::ThreadCountScope(int count) : m_previous(std::exchange(t_threadCount, std::max(count, 1)))
{
}

ThreadCountScope::~ThreadCountScope()
{
    t_threadCount = m_previous;
}

void RunTeam(int threads, std::atomic<bool>& stop, FunctionRef<void(int, int)> work)
{
    threads = AffordableTeam(threads);
    if (threads <= 1) {
        work(0, 1);
        return;
    }

    std::atomic_flag failed;
    std::exception_ptr firstFailure;
    // The clause leaves the calling thread's own OpenMP settings alone.
#pragma omp parallel num_threads(threads)
    {
        try {
            const ThreadCountScope serial(1);
            work(omp_get_thread_num(), omp_get_num_threads());
        } catch (...) {
            stop = true;
            if (!failed.test_and_set())
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

} // namespace KRTCore
