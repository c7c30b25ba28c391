#pragma once

#include <algorithm>
#include <cstring>
#include <utility>

namespace blur {

namespace Detail {

/// A square of samples whose rows each fill one vector register.
template <class Sample>
class Tile {
public:
    static constexpr int kSide = 16 / sizeof(Sample);

    template <class From>
    Tile(const From& from, int x, int y)
    {
        for (int i = 0; i < kSide; ++i)
            std::memcpy(&m_rows[i], from(y + i) + x, sizeof(Row));
    }

    /// Interleaving the upper half of the rows with the lower rotates the bits of a sample's index by one.
    /// After enough rounds, those of its row and of its column have changed places.
    void Transpose()
    {
        for (int round = 1; round < kSide; round *= 2) {
            const Tile old = *this;
            for (int i = 0; i < kSide / 2; ++i) {
                m_rows[2 * i] = Interleave<0>(old.m_rows[i], old.m_rows[i + kSide / 2], kPlaces);
                m_rows[2 * i + 1] = Interleave<kSide / 2>(old.m_rows[i], old.m_rows[i + kSide / 2], kPlaces);
            }
        }
    }

    template <class To>
    void Store(const To& to, int x, int y) const
    {
        for (int i = 0; i < kSide; ++i)
            std::memcpy(to(y + i) + x, &m_rows[i], sizeof(Row));
    }

private:
    using Row [[gnu::vector_size(16)]] = Sample;
    static constexpr std::make_integer_sequence<int, kSide> kPlaces = {};

    /// a[First], b[First], a[First + 1], b[First + 1], ...
    template <int First, int... Place>
    static Row Interleave(Row a, Row b, std::integer_sequence<int, Place...> /*places*/)
    {
        return __builtin_shufflevector(a, b, (First + Place / 2 + Place % 2 * kSide)...);
    }

    Row m_rows[kSide];
};

} // namespace Detail

/// to(x)[y] = from(y)[x] for `width` by `height` samples. `from` and `to` give the address of a row.
template <class Sample, class From, class To>
void Transpose(From from, To to, int width, int height)
{
    using Tile = Detail::Tile<Sample>;
    if (width < Tile::kSide || height < Tile::kSide) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                to(x)[y] = from(y)[x];
        }
        return;
    }

    // The last tile in either direction overlaps its neighbour.
    for (int top = 0; top < height; top += Tile::kSide) {
        const int y = std::min(top, height - Tile::kSide);
        for (int left = 0; left < width; left += Tile::kSide) {
            const int x = std::min(left, width - Tile::kSide);
            Tile tile(from, x, y);
            tile.Transpose();
            tile.Store(to, y, x);
        }
    }
}

} // namespace blur
