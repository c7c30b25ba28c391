#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Every conversion from floating point to an integer goes through one of these. All are defined for every
// input: a value outside the result type gives the nearer limit, and NaN gives 0. So Truncate<uint8_t>(x)
// is also "clamp to 0..255". They inline and vectorise.
namespace KRTCore {

/// The value nearest to `value` that `Int` can hold.
template <std::integral Int, std::signed_integral Wider>
    requires(sizeof(Int) < sizeof(Wider))
[[nodiscard]] constexpr Int Saturate(Wider value)
{
    return static_cast<Int>(
        std::clamp<Wider>(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}

/// Rounds towards zero.
template <std::integral Int = int, std::floating_point Real>
[[nodiscard]] constexpr Int Truncate(Real value)
{
    using Limits = std::numeric_limits<Int>;
    constexpr auto kMin = static_cast<Real>(Limits::min());
    constexpr auto kMax = static_cast<Real>(Limits::max());

    if constexpr (std::same_as<Real, float> && !Limits::is_signed && sizeof(Int) < sizeof(int)) {
        // GCC turns comparisons of floats with constants into branches, and vectorises those at twice the
        // cost. Positive floats are ordered as their bits are, so samples are clamped as integers.
        const int positive = std::bit_cast<int>(value) & -int{value > 0};
        return static_cast<Int>(std::bit_cast<float>(std::min(positive, std::bit_cast<int>(kMax))));
    }

    if constexpr (Limits::is_signed)
        value = value == value ? value : 0; // NOLINT(misc-redundant-expression): false for NaN
    value = value > kMin ? value : kMin;
    if constexpr (Limits::digits <= std::numeric_limits<Real>::digits)
        return static_cast<Int>(value < kMax ? value : kMax);
    else // kMax was rounded up to a value that Int cannot hold.
        return value < kMax ? static_cast<Int>(value) : Limits::max();
}

/// The same with the result limited to 0..Max, a sample's range. It leaves a vectorised loop its 32-bit
/// lanes.
template <int Max, std::floating_point Real>
    requires(Max <= 0xFFFF)
[[nodiscard]] constexpr int TruncateUpTo(Real value)
{
    value = value > 0 ? value : 0;
    return static_cast<int>(value < Max ? value : Max);
}

namespace Detail {

/// The nearest whole number, ties to even: adding the first number without a fraction rounds it away.
template <std::floating_point Real>
Real Whole(Real value)
{
    constexpr Real kNoFraction = 1 / std::numeric_limits<Real>::epsilon();
    const Real magnitude = std::abs(value);
    return magnitude < kNoFraction ? std::copysign(magnitude + kNoFraction - kNoFraction, value) : value;
}

} // namespace Detail

/// Rounds to the nearest integer, ties to the even one. Like all our arithmetic it expects the default
/// rounding mode.
template <std::integral Int = int, std::floating_point Real>
[[nodiscard]] Int RoundHalfEven(Real value)
{
    return Truncate<Int>(Detail::Whole(value));
}

/// The same with the result limited to 0..Max, in a third of the instructions.
template <int Max, std::floating_point Real>
[[nodiscard]] int RoundHalfEvenUpTo(Real value)
{
    constexpr Real kNoFraction = 1 / std::numeric_limits<Real>::epsilon();
    return TruncateUpTo<Max>(value + kNoFraction - kNoFraction); // Inexact only outside the range.
}

/// Rounds to the nearest integer, ties away from zero.
template <std::integral Int = int, std::floating_point Real>
[[nodiscard]] Int RoundHalfAway(Real value)
{
    // Adding one half itself would carry the last number below a half up to 1.
    constexpr Real kJustBelowHalf = Real{0.5} - std::numeric_limits<Real>::epsilon() / 4;
    return Truncate<Int>(value + std::copysign(kJustBelowHalf, value));
}

/// Rounds towards minus infinity.
template <std::integral Int = int, std::floating_point Real>
[[nodiscard]] Int Floor(Real value)
{
    const Real whole = Detail::Whole(value);
    return Truncate<Int>(whole > value ? whole - 1 : whole);
}

/// a × b / divisor without intermediate overflow, ties away from zero. As on Windows, the answer is -1 when
/// the divisor is 0 or the quotient does not fit.
[[nodiscard]] constexpr int MulDiv(int a, int b, int divisor)
{
    if (divisor == 0)
        return -1;

    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t half = divisor / 2;
    const std::int64_t quotient =
        ((product < 0) == (divisor < 0) ? product + half : product - half) / divisor;
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    return quotient > kLimit || quotient < -kLimit ? -1 : static_cast<int>(quotient);
}

} // namespace KRTCore
