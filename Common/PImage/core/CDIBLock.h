#pragma once

#include "Common/KRTCore/CMultiReadSingleWriteMutex.h"
#include "Common/PImage/core/CDIBPtr.h"

#include <utility>

/// Keeps a bitmap alive and holds the reader side of its lock. The lock guards where the pixels are, not
/// what they are: writers of pixels hold it too.
class CDIBLock {
public:
    explicit CDIBLock(CDIBPtr bitmap);
    CDIBLock(CDIBLock&&) noexcept = default;

    CDIBLock& operator=(CDIBLock&& other) noexcept
    {
        // The old lock is given back while its bitmap still lives.
        m_guard = std::move(other.m_guard);
        m_bitmap = std::move(other.m_bitmap);
        return *this;
    }

private:
    CDIBPtr m_bitmap;
    KRTCore::CReaderLockGuard m_guard;
};
