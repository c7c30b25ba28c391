#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

namespace KRTCore {

/// A binary semaphore: unlike a mutex, it may be given back by another thread than the one that took it.
class CSemaphore {
public:
    void Wait();
    void Post();

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    int m_count = 1;
};

/// A reader/writer lock that prefers readers. While one reader is inside, others enter at once, so the
/// reader side may be taken again by a thread that holds it, and given back on any thread. Asking for the
/// writer side while holding the reader side waits forever.
class CMultiReadSingleWriteMutex_RP {
public:
    void ReadLock();
    void ReadUnlock();
    void WriteLock() { m_semaphore.Wait(); }
    void WriteUnlock() { m_semaphore.Post(); }

private:
    std::mutex m_readerMutex;
    CSemaphore m_semaphore; // Held by one writer, or by the readers as a group.
    int m_readers = 0;
};

namespace Detail {

/// Holds one side of the lock until it is destroyed or moved from.
template <auto Lock, auto Unlock>
class LockGuard {
public:
    explicit LockGuard(CMultiReadSingleWriteMutex_RP& mutex) : m_mutex(&mutex) { (mutex.*Lock)(); }

private:
    struct Unlocker {
        void operator()(CMultiReadSingleWriteMutex_RP* mutex) const { (mutex->*Unlock)(); }
    };
    std::unique_ptr<CMultiReadSingleWriteMutex_RP, Unlocker> m_mutex;
};

} // namespace Detail

using CReaderLockGuard =
    Detail::LockGuard<&CMultiReadSingleWriteMutex_RP::ReadLock, &CMultiReadSingleWriteMutex_RP::ReadUnlock>;
using CWriterLockGuard =
    Detail::LockGuard<&CMultiReadSingleWriteMutex_RP::WriteLock, &CMultiReadSingleWriteMutex_RP::WriteUnlock>;

} // namespace KRTCore
