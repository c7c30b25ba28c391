#pragma once

#include "Common/PImage/direct2d/Direct2DApi.h"

#include <cstdint>
#include <unordered_map>

/// Uploaded bitmaps that are kept on the graphics card for as long as it has room. Its owner does the
/// locking.
class CD2DBitmapCache {
public:
    /// Keeps a bitmap, as one that the draw in progress uses.
    void Add(std::uint64_t key, ComPtr<ID2D1Bitmap1> bitmap);

    /// The draw is over, and needs none of the bitmaps any longer.
    void EndUse();

    /// Releases every bitmap that is not in use, with a trace for each.
    void EvictUnused();

private:
    struct Entry {
        ComPtr<ID2D1Bitmap1> bitmap;
        bool inUse = false;
    };

    std::unordered_map<std::uint64_t, Entry> m_entries;
};
