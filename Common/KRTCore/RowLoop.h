#pragma once

#include "Common/KRTCore/FunctionRef.h"

#include <cstdint>
#include <iterator>

namespace KRTCore {

/// The rows from `first` up to `end`. They may be anything that is independent: columns, strips, tiles.
struct Rows {
    int first = 0;
    int end = 0;
    /// The work in one row, counted in pixels of a simple filter. It decides whether threads are worth it.
    std::int64_t cost = 0;

    [[nodiscard]] int Count() const { return end - first; }

    /// The same rows for a pass that must take them one after another.
    [[nodiscard]] Rows InOrder() const { return {first, end, 0}; }
};

/// Called on the calling thread only, with first, first + 1, ... as that many rows have been finished by
/// any thread. So a callback sees the same calls whatever the number of threads. False stops the loop.
using RowReporter = FunctionRef<bool(int row)>;

class RowLoopState;

/// The consecutive rows that one thread is to compute. Stepping through them counts them as finished, and
/// ends early when the loop is stopped.
class RowShare {
public:
    class Iterator {
    public:
        explicit Iterator(RowShare& share) : m_share(share), m_row(share.m_first) {}

        int operator*() const { return m_row; }
        void operator++() { m_row = m_share.FinishRow() ? m_row + 1 : m_share.m_end; }
        bool operator==(std::default_sentinel_t) const { return m_row >= m_share.m_end; }

    private:
        RowShare& m_share;
        int m_row;
    };

    RowShare(RowLoopState& loop, int first, int end, bool reports)
        : m_loop(loop), m_first(first), m_end(end), m_reports(reports)
    {
    }

    [[nodiscard]] int FirstRow() const { return m_first; }
    [[nodiscard]] int EndRow() const { return m_end; }
    Iterator begin() { return Iterator(*this); }
    static std::default_sentinel_t end() { return {}; }

private:
    bool FinishRow();

    RowLoopState& m_loop;
    int m_first;
    int m_end;
    bool m_reports;
};

/// The row loop, for passes that keep scratch memory or a sliding window from row to row. `work` runs once
/// a thread, on a share that is never empty:
///
///     ForEachShare(rows, [&](RowShare& share) {
///         std::vector<int> sums(width);
///         for (const int y : share) ...
///     }, progress.EachRow(height));
///
/// False when the reporter stopped it. An exception from any thread reaches the caller.
bool ForEachShare(Rows rows, FunctionRef<void(RowShare&)> work, RowReporter report = {});

/// The row loop, for passes whose rows need nothing of each other.
bool ForEachRow(Rows rows, FunctionRef<void(int row)> work, RowReporter report = {});

} // namespace KRTCore
