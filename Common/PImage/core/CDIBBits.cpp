/*
 * Finds rows in chunked storage and clears or copies whole rows through the locked records of
 * CDIBBits.
 */
#include "Common/PImage/core/CDIBBits.h"

#include <algorithm>
#include <cstring>

std::uint8_t* RowFunctor::InChunks(const ChunkList& chunks, std::ptrdiff_t stride, int y) noexcept
{
    const int rowsPerChunk = chunks.front().rowCount;
    // Every chunk but the last must hold as many rows as the first. With 100 per chunk, row 250 is
    // row 50 of chunk 2.
    return chunks[y / rowsPerChunk].GetAddress() + y % rowsPerChunk * stride;
}

void CDIBBits::Clear() const
{
    KRTCore::ForEachRow(AllRows(), [this](int y) { std::memset(Row(y), 0, stride); });
}

void CopyRows(const CDIBBits& from, int fromRow, const CDIBBits& to, int toRow, int count)
{
    // Chunks pad their rows further than a single block does.
    const int bytes = std::min(from.stride, to.stride);
    KRTCore::ForEachRow({0, count, to.width},
                        [&](int i) { std::memmove(to.Row(toRow + i), from.Row(fromRow + i), bytes); });
}
