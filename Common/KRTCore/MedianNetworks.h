#pragma once

// Medians of a few samples from minima and maxima alone. Nothing branches or takes an address, so a loop over
// them vectorises, at the full width of the sample type.
namespace KRTCore {

namespace Detail {

// std::min and std::max answer with a reference, which can keep their arguments in memory.

template <class T>
constexpr T Lesser(T a, T b)
{
    return a < b ? a : b;
}

template <class T>
constexpr T Greater(T a, T b)
{
    return a < b ? b : a;
}

} // namespace Detail

template <class T>
[[nodiscard]] constexpr T Median3(T a, T b, T c)
{
    using Detail::Greater, Detail::Lesser;
    return Greater(Lesser(a, b), Lesser(Greater(a, b), c));
}

/// Neither the least nor the greatest of the first four can be the median, so both are dropped.
template <class T>
[[nodiscard]] constexpr T Median5(T a, T b, T c, T d, T e)
{
    using Detail::Greater, Detail::Lesser;
    return Median3(Greater(Lesser(a, b), Lesser(c, d)), Lesser(Greater(a, b), Greater(c, d)), e);
}

/// Of three triples, only the greatest low, the middle middle and the least high can be the median.
template <class T>
[[nodiscard]] constexpr T Median9(T a, T b, T c, T d, T e, T f, T g, T h, T i)
{
    using Detail::Greater, Detail::Lesser;
    const auto low = [](T x, T y, T z) { return Lesser(Lesser(x, y), z); };
    const auto high = [](T x, T y, T z) { return Greater(Greater(x, y), z); };
    return Median3(high(low(a, b, c), low(d, e, f), low(g, h, i)),
                   Median3(Median3(a, b, c), Median3(d, e, f), Median3(g, h, i)),
                   low(high(a, b, c), high(d, e, f), high(g, h, i)));
}

} // namespace KRTCore
