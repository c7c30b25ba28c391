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

/// Calls `body(state, index)` once for every index, in no fixed order, where `state` is the calling thread's
/// own, made by `makeState()` before its first index. Threads take the next index as they become free, which
/// balances iterations of unequal cost. After a cancellation or an exception no further iteration begins;
/// the call returns, or throws, when those under way have finished.
template <std::integral Index, class MakeState, class Body>
void ParallelFor(const BlockedRange<Index>& range, const MakeState& makeState, Body&& body,
                 const CancellationSource& cancellation)
{
    const std::int64_t count = std::int64_t{range.end} - range.begin;
    std::atomic<std::int64_t> next = range.begin;
    std::atomic<bool> failed = false;

    RunTeam(static_cast<int>(std::clamp<std::int64_t>(count, 1, AvailableThreads())), failed, [&](int, int) {
        auto state = makeState();
        for (auto index = next++; index < range.end && !failed && !cancellation.IsCancelled(); index = next++)
            body(state, static_cast<Index>(index));
    });
}

/// Calls `body(index)` once for every index, as above.
template <std::integral Index, class Body>
void ParallelFor(const BlockedRange<Index>& range, Body&& body, const CancellationSource& cancellation)
{
    struct NoState {};
    ParallelFor(range, [] { return NoState(); }, [&](NoState, Index index) { body(index); }, cancellation);
}

} // namespace KRTCore
