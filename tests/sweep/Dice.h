#pragma once

#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/core/PixelLayout.h"

#include <climits>
#include <cmath>
#include <initializer_list>
#include <span>

/// Makes choices from a string of bytes: a fuzzer's input, or the sweep's random ones.
class Dice {
public:
    /// Wild dice now and then answer with an extreme instead of a value of the usual range.
    Dice(std::span<const std::uint8_t> bytes, bool wild) : m_bytes(bytes), m_wild(wild) {}

    /// From `least` to `most`, wild or not.
    int Within(int least, int most)
    {
        const int high = Byte();
        return least + (most - least < 256 ? high : high << 8 | Byte()) % (most - least + 1);
    }

    bool Flag() { return Byte() % 2 != 0; }
    bool GoesWild() { return m_wild && Byte() % 5 == 4; }

    template <class Value>
    Value OneOf(std::initializer_list<Value> values)
    {
        return values.begin()[Byte() % values.size()];
    }

    int Int(int least, int most)
    {
        if (GoesWild())
            return OneOf({INT_MIN, INT_MIN + 1, -65536, -1000, -1, 0, 1, 255, 500, 32768, 1 << 24,
                          INT_MAX - 1, INT_MAX});
        return Within(least, most);
    }

    double Real(double least, double most)
    {
        if (GoesWild())
            return OneOf<double>({NAN, INFINITY, -INFINITY, 1e30, -1e30, 1e-30, 3e9, 1e5, -1, 0});
        return least + (most - least) * Byte() / 255;
    }

    float Float(double least, double most) { return static_cast<float>(Real(least, most)); }

    template <class Enum>
    Enum Mode(int last)
    {
        return static_cast<Enum>(Int(0, last));
    }

    PackedColour Colour() { return {static_cast<std::uint32_t>(Within(0, 0xFFFF)) * 0x10101U}; }

    Size SizeNear(Size size) { return {Int(size.width, size.width + 9), Int(size.height, size.height + 9)}; }

    Rect RectIn(Size size)
    {
        return {Int(0, (size.width - 1) / 2), Int(0, (size.height - 1) / 2),
                Int(size.width / 2 + 1, size.width), Int(size.height / 2 + 1, size.height)};
    }

    /// The size of a result: small or impossible, since a large picture rightly takes long.
    Size OutputSize()
    {
        if (GoesWild())
            return OneOf<Size>({{0, 5}, {5, -1}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}});
        return {Within(1, 70), Within(1, 70)};
    }

    /// A window of such a size, anywhere.
    Rect OutputRect()
    {
        const Size size = OutputSize();
        const Point corner = {Int(-9, 9), Int(-9, 9)};
        const auto add = [](unsigned a, unsigned b) { return static_cast<int>(a + b); };
        return {corner.x, corner.y, add(corner.x, size.width), add(corner.y, size.height)};
    }

private:
    int Byte() { return m_next < m_bytes.size() ? m_bytes[m_next++] : 0; }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_next = 0;
    bool m_wild;
};
