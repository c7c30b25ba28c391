#pragma once

#include "Common/PImage/core/CDIBBits.h"
#include "Common/PImage/core/CDIBPtr.h"

#include <cstdint>
#include <vector>

/// The masks of one group of selective adjustments, for reading row by row. One thread fills it and calls
/// Add; from then on any number of threads may read it.
class CMultiDIBAccessor {
public:
    struct Entry {
        CDIBPtr mask;
        int localAmount = 0;
        int elementIndex = 0; ///< Where the mask's element is in its group.
    };

    /// Replaces whatever was held. The new masks are not locked yet.
    void SetEntries(std::vector<Entry> entries);

    /// Locks the masks. One that cannot be locked is dropped with its whole entry, so that entry k and
    /// row k always belong to one element.
    void Add();

    /// Unlocks the masks and lets go of them.
    void Release() { SetEntries({}); }

    [[nodiscard]] int GetMaskCount() const { return static_cast<int>(m_entries.size()); }
    [[nodiscard]] const Entry& GetEntry(int k) const { return m_entries[k]; }

    /// The pixels of mask k, after Add. The masks need not agree in size or depth.
    [[nodiscard]] const CDIBBits& GetBits(int k) const { return m_locked[k]; }

    /// A row of mask k, after Add. Null for a row outside that mask.
    [[nodiscard]] const std::uint8_t* GetRow(int k, int y) const { return GetBits(k).GetRowFunctor()(y); }

private:
    std::vector<Entry> m_entries;
    std::vector<CDIBBits> m_locked;
};
