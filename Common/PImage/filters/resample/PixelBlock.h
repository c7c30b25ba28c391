#pragma once

#include "Common/PImage/core/PixelLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

// The resamplers weigh sixteen pixels at a time: neighbours in a row when they filter down the columns,
// neighbours in a column when they filter along the rows. Each pixel has one 32-bit lane of a block, so one
// loop over the lanes serves both directions and every layout, and needs no shuffles.
namespace Resample {

inline constexpr int kLanes = 16;
inline constexpr int kCacheLineBytes = 64;

/// Sixteen pixels, each of `Planes` values.
template <class Value, int Planes>
struct alignas(kCacheLineBytes) Block {
    static constexpr int kPlanes = Planes;

    Value planes[Planes][kLanes];
};

/// Pixels as they are stored, in one word each or, at 64 bits, in two. Spare bits are zero.
template <class Layout>
using PixelBlock = Block<std::uint32_t, (sizeof(typename Layout::Pixel) + 3) / 4>;

/// The rows that give a column its sixteen pixels.
using LaneRows = std::array<const std::uint8_t*, kLanes>;

/// Reaches the channels of the pixels in a block.
template <class Layout>
struct Channels {
    static constexpr int kBits = 8 * sizeof(typename Layout::Sample);
    static constexpr int kPerWord = 32 / kBits;

    [[nodiscard]] static int Get(const PixelBlock<Layout>& block, int channel, int lane)
    {
        const std::uint32_t word = block.planes[channel / kPerWord][lane];
        return static_cast<int>(word >> (channel % kPerWord * kBits)) & Layout::kMax;
    }

    /// Makes a pixel of the values `valueOf(channel)`, which must fit its samples.
    template <class ValueOf>
    static void Set(PixelBlock<Layout>& block, int lane, const ValueOf& valueOf)
    {
        std::uint32_t words[PixelBlock<Layout>::kPlanes] = {};
#pragma GCC unroll 4
        for (int channel = 0; channel < Layout::kChannels; ++channel) {
            const std::uint32_t sample = valueOf(channel);
            words[channel / kPerWord] |= sample << (channel % kPerWord * kBits);
        }
        for (int plane = 0; plane < PixelBlock<Layout>::kPlanes; ++plane)
            block.planes[plane][lane] = words[plane];
    }
};

/// Calls `body(lane)` for every lane. Left to itself the compiler would unroll so short a loop before it
/// thinks of vectorising it.
template <class Body>
void ForEachLane(const Body& body)
{
#pragma GCC unroll 4
    for (int lane = 0; lane < kLanes; ++lane)
        body(lane);
}

/// Turns sixteen runs of `Words` 32-bit values, which begin at `from(lane)`, into `Words` runs of sixteen,
/// which begin at `to(word)`.
template <int Words, class From, class To>
void Transpose(const From& from, const To& to)
{
    using Quad [[gnu::vector_size(16)]] = std::uint32_t;
    using Pair [[gnu::vector_size(16)]] = std::uint64_t;

    for (int lane = 0; lane < kLanes; lane += 4) {
        const void* runs[] = {from(lane), from(lane + 1), from(lane + 2), from(lane + 3)};
        for (int word = 0; word < Words; word += 4) {
            const auto load = [&](int i) {
                Quad quad;
                std::memcpy(&quad, static_cast<const std::uint8_t*>(runs[i]) + 4 * word, sizeof(quad));
                return quad;
            };
            const auto store = [&](int i, Quad upper, Quad lower) {
                const auto a = reinterpret_cast<Pair>(upper);
                const auto b = reinterpret_cast<Pair>(lower);
                const Pair even = __builtin_shufflevector(a, b, 0, 2);
                const Pair odd = __builtin_shufflevector(a, b, 1, 3);
                std::memcpy(to(word + i) + lane, &even, sizeof(even));
                std::memcpy(to(word + i + 1) + lane, &odd, sizeof(odd));
            };
            const Quad a = load(0), b = load(1), c = load(2), d = load(3);
            store(0, __builtin_shufflevector(a, b, 0, 4, 1, 5), __builtin_shufflevector(c, d, 0, 4, 1, 5));
            store(2, __builtin_shufflevector(a, b, 2, 6, 3, 7), __builtin_shufflevector(c, d, 2, 6, 3, 7));
        }
    }
}

/// Fills the blocks `column(0)` to `column(15)` with the columns from `x` on, of rows `width` pixels long.
/// Columns beyond the rows' end are zero.
template <class Layout, class Column>
void LoadColumns(const LaneRows& rows, int x, int width, const Column& column)
{
    constexpr std::ptrdiff_t kPixelBytes = sizeof(typename Layout::Pixel);
    constexpr int kWords = kLanes * kPixelBytes / 4;
    constexpr int kPrefetchBytes = 4 * kCacheLineBytes;

    Block<std::uint32_t, kWords> words;
    const auto word = [&](int i) { return words.planes[i]; };
    if (width - x >= kLanes) {
        // Sixteen rows at once are more than the processor foresees by itself.
        const std::ptrdiff_t ahead =
            std::min(x * kPixelBytes + kPrefetchBytes, (width - kLanes) * kPixelBytes);
        for (const std::uint8_t* row : rows) {
            for (int offset = 0; offset < 4 * kWords; offset += kCacheLineBytes)
                __builtin_prefetch(row + ahead + offset);
        }
        Transpose<kWords>([&](int lane) { return rows[lane] + x * kPixelBytes; }, word);
    } else {
        std::uint32_t padded[kLanes][kWords] = {};
        for (int lane = 0; lane < kLanes; ++lane)
            std::memcpy(padded[lane], rows[lane] + x * kPixelBytes, (width - x) * kPixelBytes);
        Transpose<kWords>([&](int lane) { return padded[lane]; }, word);
    }

    // The words were turned whole, so a pixel of fewer than four bytes shares one or straddles two.
    constexpr int kBits = 8 * std::min<int>(kPixelBytes, 4);
    constexpr int kPlanes = PixelBlock<Layout>::kPlanes;
#pragma GCC unroll 32
    for (int i = 0; i < kLanes * kPlanes; ++i) {
        const std::uint32_t* from = word(i * kBits / 32);
        std::uint32_t* to = column(i / kPlanes).planes[i % kPlanes];
        const int shift = i * kBits % 32;
        ForEachLane([&](int lane) {
            const std::uint32_t rest =
                shift + kBits > 32 ? word(i * kBits / 32 + 1)[lane] << (32 - shift) : 0;
            to[lane] = (from[lane] >> shift | rest) & ~0U >> (32 - kBits);
        });
    }
}

/// Writes a block into a row that has `count` pixels still to be written, as far as they go.
template <class Layout>
void StorePixels(const PixelBlock<Layout>& block, typename Layout::Pixel* pixels, int count)
{
    constexpr std::size_t kPixelBytes = sizeof(typename Layout::Pixel);
    constexpr int kPlanes = PixelBlock<Layout>::kPlanes;

    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
    const auto store = [&](int lane, std::size_t size) {
        for (int plane = 0; plane < kPlanes; ++plane)
            std::memcpy(bytes + lane * kPixelBytes + 4 * plane, &block.planes[plane][lane], size);
    };
    if (count > kLanes) {
        // A three-byte pixel is stored as a whole word, whose spare byte the next pixel overwrites.
        ForEachLane([&](int lane) { store(lane, std::min<std::size_t>(std::bit_ceil(kPixelBytes), 4)); });
    } else {
        for (int lane = 0; lane < count; ++lane)
            store(lane, kPixelBytes / kPlanes);
    }
}

} // namespace Resample
