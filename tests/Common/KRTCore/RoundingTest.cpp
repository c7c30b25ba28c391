/*
 * Checks the rounding helpers against the standard library near ties, then against fixed tables
 * for saturation, NaN and MulDiv. The random generator's sequence is pinned here too. The
 * comparison with the library uses 64-bit results, so that the large test values do not saturate.
 */
#include "Common/KRTCore/Rounding.h"
#include "Common/KRTCore/Random.h"

#include <gtest/gtest.h>

#include <climits>

using namespace KRTCore;

namespace {

template <class Real>
void ExpectSameAsLibrary(Real value)
{
    SCOPED_TRACE(value);
    EXPECT_EQ(Truncate<std::int64_t>(value), static_cast<std::int64_t>(std::trunc(value)));
    // nearbyint follows the current rounding mode, which is half to even unless a program changes
    // it.
    EXPECT_EQ(RoundHalfEven<std::int64_t>(value), static_cast<std::int64_t>(std::nearbyint(value)));
    EXPECT_EQ(RoundHalfAway<std::int64_t>(value),
              static_cast<std::int64_t>(std::round(static_cast<long double>(value))));
    EXPECT_EQ(RoundHalfEvenUpTo<65535>(value), RoundHalfEven<std::uint16_t>(value));
    EXPECT_EQ(Floor<std::int64_t>(value), static_cast<std::int64_t>(std::floor(value)));
}

template <class Real>
void ExpectSameAsLibraryAroundTies()
{
    // The large values sit where fractions run out: 8388607.5 is the greatest float with a half,
    // and from 2 to the 52nd on a double holds whole numbers only. Adding 0.5 and cutting off can
    // go wrong there.
    for (const double tie : {0.0, 0.5, 1.0, 1.5, 2.5, 4194303.5, 8388607.5, 8388609.0, 4503599627370497.0}) {
        for (const Real value : {static_cast<Real>(tie), static_cast<Real>(-tie)}) {
            ExpectSameAsLibrary(value);
            // The nearest neighbours on both sides must not be pulled onto the tie: the float just
            // below 0.5 still rounds to 0.
            ExpectSameAsLibrary(std::nextafter(value, Real{1e30F}));
            ExpectSameAsLibrary(std::nextafter(value, Real{-1e30F}));
        }
    }
}

TEST(Rounding, AgreesWithTheLibraryAtAndBesideTies)
{
    ExpectSameAsLibraryAroundTies<float>();
    ExpectSameAsLibraryAroundTies<double>();
}

TEST(Rounding, SaturatesAndTakesNaNAsZero)
{
    // The whole column is the result as int, the byte column the result limited to 0 to 255. So
    // 256 stays 256 in the first and becomes 255 in the second.
    const struct {
        float value;
        int whole;
        int byte;
    } cases[] = {{NAN, 0, 0},
                 {INFINITY, INT_MAX, 255},
                 {-INFINITY, INT_MIN, 0},
                 {2147483648.F, INT_MAX, 255},
                 {-3e9F, INT_MIN, 0},
                 {256.F, 256, 255},
                 {-1.F, -1, 0}};
    for (const auto& [value, whole, byte] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Truncate(value), whole);
        EXPECT_EQ(Truncate(double{value}), whole);
        EXPECT_EQ(RoundHalfEven(value), whole);
        EXPECT_EQ(RoundHalfAway(value), whole);
        EXPECT_EQ(Floor(value), whole);
        EXPECT_EQ(TruncateUpTo<255>(value), byte);
        EXPECT_EQ(RoundHalfEvenUpTo<255>(value), byte);
        EXPECT_EQ(Truncate<std::uint8_t>(value), byte);
        EXPECT_EQ(Saturate<std::uint8_t>(whole), byte);
    }
}

TEST(Rounding, MulDivRoundsHalfAwayAndAnswersMinusOneForNoResult)
{
    // The columns are a, b, divisor and result. 24000 * 1000 / 8192 is 2929.69 and gives 2930; -3
    // / 2 gives -2. The last row shows that the product may exceed an int as long as the quotient
    // fits.
    const int cases[][4] = {{24000, 1000, 8192, 2930},
                            {1, 1, 2, 1},
                            {-3, 1, 2, -2},
                            {3, 1, -2, -2},
                            {-3, 1, -2, 2},
                            {0, 5, -3, 0},
                            {1, 1, 3, 0},
                            {5, 5, 0, -1},
                            {INT_MAX, 2, 1, -1},
                            {INT_MAX, INT_MAX, INT_MAX, INT_MAX}};
    for (const auto& [a, b, divisor, expected] : cases)
        EXPECT_EQ(MulDiv(a, b, divisor), expected) << a << " * " << b << " / " << divisor;
}

TEST(RandomGenerator, DrawsItsFixedSequence)
{
    RandomGenerator random(1);
    // These are the numbers that rand of the Microsoft C library gives after srand(1).
    for (const int expected : {41, 18467, 6334, 26500, 19169})
        EXPECT_EQ(random.Next(), expected);
}

} // namespace
