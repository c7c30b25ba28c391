/*
 * Readers hold the semaphore as a group: the first one in takes it and the last one out gives it
 * back, on whichever thread that happens.
 */
#include "Common/KRTCore/CMultiReadSingleWriteMutex.h"

namespace KRTCore {

void CSemaphore::Wait()
{
    std::unique_lock lock(m_mutex);
    m_posted.wait(lock, [this] { return m_count > 0; });
    --m_count;
}

void CSemaphore::Post()
{
    const std::lock_guard lock(m_mutex);
    ++m_count;
    m_posted.notify_one();
}

void CMultiReadSingleWriteMutex_RP::ReadLock()
{
    // While the first reader waits for a writer, it keeps this mutex, so later readers queue here.
    const std::lock_guard lock(m_readerMutex);
    if (++m_readers == 1)
        m_semaphore.Wait();
}

void CMultiReadSingleWriteMutex_RP::ReadUnlock()
{
    const std::lock_guard lock(m_readerMutex);
    if (--m_readers == 0)
        m_semaphore.Post();
}

} // namespace KRTCore
