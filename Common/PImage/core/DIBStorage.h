#pragma once

#include "Common/PImage/core/CDIBLock.h"
#include "Common/PImage/core/CMappedTempFile.h"
#include "platform/GdiBitmap.h"
#include "platform/GlobalMemory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

inline constexpr std::size_t kRowAlignment = 16;

struct AlignedBlockDeleter {
    void operator()(std::uint8_t* block) const noexcept;
};

using AlignedBlock = std::unique_ptr<std::uint8_t[], AlignedBlockDeleter>;
using HeapBlock = std::unique_ptr<std::uint8_t[]>;

/// Some whole rows of a bitmap for which no single block could be had.
struct DIB_Chunk {
    std::variant<AlignedBlock, CMappedTempFile> memory;
    int rowCount = 0;

    /// Null while a file is not mapped.
    [[nodiscard]] std::uint8_t* GetAddress() const;
};

/// Every chunk but the last holds as many rows as the first.
using ChunkList = std::vector<DIB_Chunk>;

/// Global memory with room before the rows for a header and a palette, so that it can become the host's.
struct GlobalBlock {
    Platform::GlobalMemory memory;
    std::size_t rowsOffset = 0;
};

/// A window onto another bitmap's pixels.
struct DIBView {
    CDIBLock parent;
    std::uint8_t* pixels;
};

/// What owns a bitmap's pixels.
using DIBStorage = std::variant<std::monostate, GlobalBlock, Platform::GdiBitmap, AlignedBlock, HeapBlock,
                                ChunkList, DIBView, CMappedTempFile>;

/// Where the pixels of a new bitmap are put.
enum class Placement {
    Anywhere, ///< In one block; failing that in chunks, if the factory allows them.
    OneBlock,
    ForHost, ///< In one block that CDIB::MoveToGlobalMemory can hand over without a copy.
};

/// Uncleared memory on a boundary of kRowAlignment bytes, or null.
[[nodiscard]] AlignedBlock AllocateAlignedBits(std::size_t size) noexcept;

/// Uncleared rows in chunks of at most 4 MiB. Nothing when a row is longer than that or memory runs out.
[[nodiscard]] std::optional<ChunkList> AllocateChunkedBits(std::size_t stride, int height);

/// The first row of contiguous storage. Null for chunks, and for storage that is not in memory.
[[nodiscard]] std::uint8_t* GetPixelAddress(const DIBStorage& storage);

/// Whether every row is in memory.
[[nodiscard]] bool IsResident(const DIBStorage& storage);

/// Maps whatever is file-backed. False when that fails, or the storage is of a kind that cannot be mapped.
[[nodiscard]] bool MapStorage(DIBStorage& storage);
