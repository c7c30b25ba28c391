#include "Common/KRTCore/MedianNetworks.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// A network of minima and maxima that is right for all inputs of zeros and ones is right for any input.
TEST(MedianNetworks, FindTheMajorityOfEveryPatternOfBits)
{
    for (unsigned bits = 0; bits < 1U << 9; ++bits) {
        const auto b = [bits](int i) { return (bits >> i & 1) != 0; };
        EXPECT_EQ(KRTCore::Median3(b(0), b(1), b(2)), std::popcount(bits & 0b111) > 1) << bits;
        EXPECT_EQ(KRTCore::Median5(b(0), b(1), b(2), b(3), b(4)), std::popcount(bits & 0b11111) > 2) << bits;
        EXPECT_EQ(KRTCore::Median9(b(0), b(1), b(2), b(3), b(4), b(5), b(6), b(7), b(8)),
                  std::popcount(bits) > 4)
            << bits;
    }
}

} // namespace
