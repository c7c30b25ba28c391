#pragma once

#include "Common/PImage/core/PixelLayout.h"

// Full-range YCbCr with the BT.601 luma weights, in fixed point with 14 fractional bits. Cb and Cr are offset
// by half the sample range. A round trip may move a channel by a level: pure red comes back as 254.
//
// The converters exist for Bgr24, Bgra32 and Rgba64, and choose their instruction set themselves. No plane
// may overlap the pixels or another plane.

/// What becomes of the fourth channel of the pixels that are written, if they have one.
enum class FourthChannel { Keep, Zero };

template <class Layout>
void RGBRowToYCbCr(const typename Layout::Pixel* pixels, typename Layout::Sample* y,
                   typename Layout::Sample* cb, typename Layout::Sample* cr, int count);

/// Colours outside the RGB cube are clamped.
template <class Layout>
void YCbCrRowToRGB(const typename Layout::Sample* y, const typename Layout::Sample* cb,
                   const typename Layout::Sample* cr, typename Layout::Pixel* pixels, int count,
                   FourthChannel fourth);
