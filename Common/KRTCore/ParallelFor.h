#pragma once

#include "Common/KRTCore/Threads.h"

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstdint>

namespace KRTCore {

/// The indices from `begin` up to `end`; none when `end` is not greater.
template <std::integral Index>
struct BlockedRange {
    Index begin = 0;
    Index end = 0;
};

/// Lets any thread ask a ParallelFor to stop. Once cancelled it stays so.
class CancellationSource {
public:
    void Cancel() { m_cancelled = true; }
    [[nodiscard]] bool IsCancelled() const { return m_cancelled; }

private:
    std::atomic<bool> m_cancelled = false;
};

/// Calls `body(index)` once for every index, in no fixed order. Threads take the next index as they become
/// free, which balances iterations of unequal cost. After a cancellation or an exception no further
/// iteration begins; the call returns, or throws, when those under way have finished.
template <std::integral Index, class Body>
void ParallelFor(const BlockedRange<Index>& range, Body&& body, const CancellationSource& cancellation)
{
    const std::int64_t count = std::int64_t{range.end} - range.begin;
    std::atomic<std::int64_t> next = range.begin;
    std::atomic<bool> failed = false;

    RunTeam(static_cast<int>(std::clamp<std::int64_t>(count, 1, AvailableThreads())), failed, [&](int, int) {
        for (auto index = next++; index < range.end && !failed && !cancellation.IsCancelled(); index = next++)
            body(static_cast<Index>(index));
    });
}

} // namespace KRTCore
