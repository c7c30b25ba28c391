#include "Common/KRTCore/Threads.h"

#include <algorithm>
#include <exception>
#include <thread>

#include <omp.h>

namespace KRTCore {
namespace {

constexpr int kOneThreadAProcessor = 0;
thread_local int t_threadCount = kOneThreadAProcessor;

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
