/*
 * Compares the row converters between RGB and YCbCr with the same fixed-point sums written out for
 * single pixels. SomeTriples supplies extreme and random values; CheckSplit runs them from pixels
 * to planes and CheckMerge from planes to pixels. Factors are scaled by 2^14, and the offsets
 * passed in depend on the sample width.
 */
#include "Common/PImage/core/YCbCr.h"

#include "Common/KRTCore/Random.h"
#include "tests/support/Checks.h"

#include <algorithm>
#include <array>

namespace {

using Triple = std::array<int, 3>;

/// Every corner of the cube, then random points in it. The count leaves a vector loop a remainder.
std::vector<Triple> SomeTriples(int max)
{
    std::vector<Triple> triples;
    triples.reserve(1001);
    for (int corner = 0; corner < 8; ++corner)
        triples.push_back({(corner & 1) * max, (corner >> 1 & 1) * max, (corner >> 2) * max});
    KRTCore::RandomGenerator random;
    // Masking keeps values in range without bias towards the top, but only while max has all its
    // low bits set, as 255 and 65535 do.
    const auto next = [&] { return (random.Next() << 8 ^ random.Next()) & max; };
    while (triples.size() < 1001)
        triples.push_back({next(), next(), next()});
    return triples;
}

template <class Layout>
void CheckSplit(int chromaOffset)
{
    std::vector<typename Layout::Pixel> pixels;
    for (const auto& [r, g, b] : SomeTriples(Layout::kMax))
        pixels.push_back(MakePixel<Layout>(r, g, b));
    const int count = static_cast<int>(pixels.size());
    std::vector<typename Layout::Sample> y(count), cb(count), cr(count);
    RGBRowToYCbCr<Layout>(pixels.data(), y.data(), cb.data(), cr.data(), count);

    for (int x = 0; x < count; ++x) {
        const auto p = pixels[x];
        // The luma factors add up to 16384, so white gives exactly the maximum.
        const Triple expected = {(4899 * p.r + 9617 * p.g + 1868 * p.b + 8192) >> 14,
                                 (8192 * p.b - 2765 * p.r - 5427 * p.g + chromaOffset) >> 14,
                                 (8192 * p.r - 6860 * p.g - 1332 * p.b + chromaOffset) >> 14};
        ASSERT_EQ((Triple{y[x], cb[x], cr[x]}), expected) << "pixel " << x;
    }
}

template <class Layout>
void CheckMerge(Triple offsets, FourthChannel fourth)
{
    constexpr int kAlpha = 77;
    std::vector<typename Layout::Sample> y, cb, cr;
    for (const Triple& triple : SomeTriples(Layout::kMax)) {
        y.push_back(triple[0]);
        cb.push_back(triple[1]);
        cr.push_back(triple[2]);
    }
    const int count = static_cast<int>(y.size());
    // Pixels start with a known fourth value, so keeping it and clearing it give different
    // results.
    std::vector pixels(count, MakePixel<Layout>(1, 2, 3, kAlpha));
    YCbCrRowToRGB<Layout>(y.data(), cb.data(), cr.data(), pixels.data(), count, fourth);

    for (int x = 0; x < count; ++x) {
        const auto channel = [&](int sum) { return std::clamp(y[x] + (sum >> 14), 0, Layout::kMax); };
        const auto expected = MakePixel<Layout>(
            channel(22970 * cr[x] + offsets[0]), channel(offsets[1] - 5638 * cb[x] - 11700 * cr[x]),
            channel(29032 * cb[x] + offsets[2]), fourth == FourthChannel::Keep ? kAlpha : 0);
        ASSERT_EQ(pixels[x], expected) << "pixel " << x;
    }
}

TEST(YCbCr, PixelsSplitIntoPlanesWithoutOverflow)
{
    // The offset is 128 * 16384 + 8191, one less than a half for rounding. Pure blue then gives
    // 4194303 >> 14 = 255, where one more would give 256. The 16-bit offset is built the same way
    // from 32768.
    CheckSplit<Bgr24>(2105343);
    CheckSplit<Bgra32>(2105343);
    CheckSplit<Rgba64>(536879103);
}

TEST(YCbCr, PlanesMergeIntoClampedPixelsWithTheFourthChannelAsAsked)
{
    for (const FourthChannel fourth : {FourthChannel::Keep, FourthChannel::Zero}) {
        // Each offset removes the chroma centre and adds 8192 for rounding. For red that is 8192 -
        // 22970 * 128 = -2931968, and for green both chroma terms share one rounding.
        CheckMerge<Bgr24>({-2931968, 1497600 + 729856, -3707904}, fourth);
        CheckMerge<Bgra32>({-2931968, 1497600 + 729856, -3707904}, fourth);
        CheckMerge<Rgba64>({-752672768, 568139776, -951312384}, fourth);
    }
}

} // namespace
