/*
 * Converts single rows between interleaved RGB pixels and separate Y, Cb and Cr samples. Each
 * public function hands its row to a kernel through Dispatch, SplitRow in one direction and
 * MergeRow in the other, and nothing is kept between rows. Both kernels use integer weights scaled
 * by 2^14 and add a rounding term before shifting back. The templates are defined here, so the
 * instantiations at the end settle which layouts callers can link to.
 */
#include "Common/PImage/core/YCbCr.h"

#include "Common/KRTCore/Dispatch.h"
#include "Common/KRTCore/Rounding.h"

// The products are computed, not looked up: multiplications vectorise, and tables do not.
namespace {

// The weights in both kernels are scaled by this and must change with it. The luma weights 4899 +
// 9617 + 1868 add up to 16384, so white keeps the full level.
constexpr int kFractionBits = 14;
constexpr int kHalf = 1 << (kFractionBits - 1);

// 128 for 8-bit samples, 32768 for 16-bit ones.
template <class Layout>
constexpr int kNeutralChroma = (Layout::kMax + 1) / 2;

template <class Layout, class Sample = typename Layout::Sample>
void SplitRow(const typename Layout::Pixel* __restrict pixels, Sample* __restrict y, Sample* __restrict cb,
              Sample* __restrict cr, int count)
{
    // Rounding by just under one half keeps pure blue and pure red inside the sample range.
    constexpr int kChromaOffset = (kNeutralChroma<Layout> << kFractionBits) + kHalf - 1;
    for (int x = 0; x < count; ++x) {
        const int r = pixels[x].r;
        const int g = pixels[x].g;
        const int b = pixels[x].b;
        y[x] = static_cast<Sample>((4899 * r + 9617 * g + 1868 * b + kHalf) >> kFractionBits);
        // The weights of each chroma sum to zero, so a grey gives exactly the neutral value. Pure
        // blue in 8 bits gives 8192 * 255 + 2097152 + 8191 = 4194303, which shifts down to 255;
        // one more would give 256 and wrap to 0.
        cb[x] = static_cast<Sample>((8192 * b - 2765 * r - 5427 * g + kChromaOffset) >> kFractionBits);
        cr[x] = static_cast<Sample>((8192 * r - 6860 * g - 1332 * b + kChromaOffset) >> kFractionBits);
    }
}

template <class Layout, FourthChannel Fourth, class Sample = typename Layout::Sample>
void MergeRow(const Sample* y, const Sample* cb, const Sample* cr, typename Layout::Pixel* __restrict pixels,
              int count)
{
    for (int x = 0; x < count; ++x) {
        // The difference is rounded before the luma is added. Pure red arrives as y = 76 and cr =
        // 255, so 22970 * 127 comes to 178 and red returns as 254.
        const auto lumaPlus = [luma = int{y[x]}](int difference) {
            return KRTCore::Saturate<Sample>(luma + ((difference + kHalf) >> kFractionBits));
        };
        const int blue = cb[x] - kNeutralChroma<Layout>;
        const int red = cr[x] - kNeutralChroma<Layout>;
        pixels[x].r = lumaPlus(22970 * red);
        pixels[x].g = lumaPlus(-5638 * blue - 11700 * red);
        pixels[x].b = lumaPlus(29032 * blue);
        // With Keep the fourth sample is not written, so it holds whatever the caller's pixels
        // had.
        if constexpr (Layout::kHasAlpha && Fourth == FourthChannel::Zero)
            pixels[x].a = 0;
    }
}

} // namespace

template <class Layout>
void RGBRowToYCbCr(const typename Layout::Pixel* pixels, typename Layout::Sample* y,
                   typename Layout::Sample* cb, typename Layout::Sample* cr, int count)
{
    KRTCore::Dispatch<SplitRow<Layout>>(pixels, y, cb, cr, count);
}

template <class Layout>
void YCbCrRowToRGB(const typename Layout::Sample* y, const typename Layout::Sample* cb,
                   const typename Layout::Sample* cr, typename Layout::Pixel* pixels, int count,
                   FourthChannel fourth)
{
    // Choosing here, once a row, keeps the test out of the pixel loop. A layout without alpha
    // takes the Keep kernel whatever is asked.
    if (Layout::kHasAlpha && fourth == FourthChannel::Zero)
        KRTCore::Dispatch<MergeRow<Layout, FourthChannel::Zero>>(y, cb, cr, pixels, count);
    else
        KRTCore::Dispatch<MergeRow<Layout, FourthChannel::Keep>>(y, cb, cr, pixels, count);
}

using Byte = std::uint8_t;
using Word = std::uint16_t;
template void RGBRowToYCbCr<Bgr24>(const Bgr24::Pixel*, Byte*, Byte*, Byte*, int);
template void RGBRowToYCbCr<Bgra32>(const Bgra32::Pixel*, Byte*, Byte*, Byte*, int);
template void RGBRowToYCbCr<Rgba64>(const Rgba64::Pixel*, Word*, Word*, Word*, int);
template void YCbCrRowToRGB<Bgr24>(const Byte*, const Byte*, const Byte*, Bgr24::Pixel*, int, FourthChannel);
template void YCbCrRowToRGB<Bgra32>(const Byte*, const Byte*, const Byte*, Bgra32::Pixel*, int,
                                    FourthChannel);
template void YCbCrRowToRGB<Rgba64>(const Word*, const Word*, const Word*, Rgba64::Pixel*, int,
                                    FourthChannel);
