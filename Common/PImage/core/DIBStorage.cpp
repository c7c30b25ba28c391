/*
 * Allocates pixel memory and finds or maps the address of whatever kind of storage a bitmap has.
 * One visitor, AddressOf, serves both whole storages and single chunks; chunk lists have no single
 * address, so the functions below test for them first.
 */
#include "Common/PImage/core/DIBStorage.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::size_t kChunkSize = 4 << 20;

struct AddressOf {
    template <class Deleter>
    std::uint8_t* operator()(const std::unique_ptr<std::uint8_t[], Deleter>& block) const
    {
        return block.get();
    }
    std::uint8_t* operator()(const GlobalBlock& block) const { return block.memory.get() + block.rowsOffset; }
    std::uint8_t* operator()(const CMappedTempFile& file) const { return file.GetView(); }
    std::uint8_t* operator()(const DIBView& view) const { return view.pixels; }
    // Catches the kinds that no overload above accepts, an empty storage and a chunk list among
    // them.
    std::uint8_t* operator()(const auto& /*withoutAddress*/) const { return nullptr; }
};

bool MapChunk(DIB_Chunk& chunk)
{
    // A chunk on the heap has its address already and counts as mapped.
    auto* file = std::get_if<CMappedTempFile>(&chunk.memory);
    return (file ? file->Map() : chunk.GetAddress()) != nullptr;
}

} // namespace

void AlignedBlockDeleter::operator()(std::uint8_t* block) const noexcept
{
    ::operator delete[](block, std::align_val_t{kRowAlignment});
}

std::uint8_t* DIB_Chunk::GetAddress() const
{
    return std::visit(AddressOf{}, memory);
}

AlignedBlock AllocateAlignedBits(std::size_t size) noexcept
{
    void* block = ::operator new[](size, std::align_val_t{kRowAlignment}, std::nothrow);
    return AlignedBlock(static_cast<std::uint8_t*>(block));
}

std::optional<ChunkList> AllocateChunkedBits(std::size_t stride, int height)
{
    if (stride == 0 || stride > kChunkSize || height <= 0)
        return std::nullopt;

    // Rounding down keeps rows whole: a stride of 3000 gives 1398 rows a chunk, so 3000 rows are
    // split into 1398, 1398 and 204.
    const auto rowsPerChunk = static_cast<int>(kChunkSize / stride);
    ChunkList chunks;
    for (int rowsLeft = height; rowsLeft > 0; rowsLeft -= rowsPerChunk) {
        const int rowCount = std::min(rowsLeft, rowsPerChunk);
        AlignedBlock block = AllocateAlignedBits(stride * rowCount);
        // Returning here also frees the chunks allocated so far.
        if (!block)
            return std::nullopt;
        chunks.push_back({std::move(block), rowCount});
    }
    return chunks;
}

std::uint8_t* GetPixelAddress(const DIBStorage& storage)
{
    return std::visit(AddressOf{}, storage);
}

bool IsResident(const DIBStorage& storage)
{
    if (const auto* chunks = std::get_if<ChunkList>(&storage))
        return std::ranges::all_of(*chunks, &DIB_Chunk::GetAddress);
    return GetPixelAddress(storage) != nullptr;
}

bool MapStorage(DIBStorage& storage)
{
    // Stops at the first chunk that fails; those before it stay mapped.
    if (auto* chunks = std::get_if<ChunkList>(&storage))
        return std::ranges::all_of(*chunks, MapChunk);
    auto* file = std::get_if<CMappedTempFile>(&storage);
    return file && file->Map();
}
