#pragma once

#include "Common/KRTCore/RowLoop.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace Resample {

/// The part that one row or column of the source has in a row or column of the target.
template <class Weight>
struct ResampleContrib {
    int index;
    Weight weight;
};

/// Everything that goes into one row or column of the target, in the order in which it is summed.
template <class Weight>
using ResampleContribList = std::span<const ResampleContrib<Weight>>;

/// The rows or columns from `first` up to `end`.
struct LineRange {
    int first = 0;
    int end = 0;
};

/// The lists of all rows, or of all columns, of the target.
template <class Weight>
class ContribLists {
public:
    /// `fill(position, entries)` writes the list of one position, from one to `room` entries, and returns its
    /// length. It may be called on several threads.
    template <class Fill>
    ContribLists(int count, std::size_t room, const Fill& fill)
        : m_entries(std::make_unique_for_overwrite<ResampleContrib<Weight>[]>(count * room)),
          m_lists(count),
          m_ranges(count)
    {
        KRTCore::ForEachRow({0, count, static_cast<std::int64_t>(room)}, [&](int position) {
            ResampleContrib<Weight>* entries = &m_entries[position * room];
            m_lists[position] = {entries, fill(position, entries)};
            m_ranges[position] = RangeOf(m_lists[position]);
        });
        for (const LineRange& range : m_ranges)
            m_widestRange = std::max(m_widestRange, range.end - range.first);
    }

    [[nodiscard]] ResampleContribList<Weight> operator[](int position) const { return m_lists[position]; }

    /// The source lines among which the list of a position lies.
    [[nodiscard]] LineRange Range(int position) const { return m_ranges[position]; }
    [[nodiscard]] int WidestRange() const { return m_widestRange; }

private:
    static LineRange RangeOf(ResampleContribList<Weight> list)
    {
        const auto [lowest, highest] = std::ranges::minmax(list, {}, &ResampleContrib<Weight>::index);
        return {lowest.index, highest.index + 1};
    }

    std::unique_ptr<ResampleContrib<Weight>[]> m_entries;
    std::vector<ResampleContribList<Weight>> m_lists;
    std::vector<LineRange> m_ranges;
    int m_widestRange = 0;
};

} // namespace Resample
