/*
 * Holds masks beside their locked pixels; Add builds both lists afresh and swaps them in together.
 */
#include "Common/PImage/core/CMultiDIBAccessor.h"

#include "Common/PImage/core/CDIB.h"

#include <utility>

void CMultiDIBAccessor::SetEntries(std::vector<Entry> entries)
{
    m_locked.clear();
    m_entries = std::move(entries);
}

void CMultiDIBAccessor::Add()
{
    std::vector<Entry> kept;
    std::vector<CDIBBits> locked;
    for (const Entry& entry : m_entries) {
        // An entry without a mask is dropped like one that fails to lock.
        if (auto bits = entry.mask ? entry.mask->LockBits() : std::nullopt) {
            kept.push_back(entry);
            locked.push_back(std::move(*bits));
        }
    }
    m_entries = std::move(kept);
    m_locked = std::move(locked);
}
