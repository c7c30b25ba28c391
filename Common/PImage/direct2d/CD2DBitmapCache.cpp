/*
 * Holds uploaded bitmaps by key with a mark that Add sets and EndUse clears, so that eviction in
 * the middle of a draw spares what that draw has added.
 */
#include "Common/PImage/direct2d/CD2DBitmapCache.h"

#include "Common/PImage/core/DebugTrace.h"

void CD2DBitmapCache::Add(std::uint64_t key, ComPtr<ID2D1Bitmap1> bitmap)
{
    // A second bitmap under the same key replaces the first, whose reference is released.
    m_entries[key] = {std::move(bitmap), true};
}

void CD2DBitmapCache::EndUse()
{
    for (auto& [key, entry] : m_entries)
        entry.inUse = false;
}

void CD2DBitmapCache::EvictUnused()
{
    const std::size_t evicted = std::erase_if(m_entries, [](const auto& item) { return !item.second.inUse; });
    for (std::size_t i = 0; i < evicted; ++i)
        DebugTrace("   *** Deleted an unused GPU bitmap ***\n");
}
