#pragma once

#include "Common/PImage/filters/geometry/InterpolationMode.h"
#include "tests/support/Checks.h"

#include <ostream>

// A picture whose pixels say where they are shows what a filter has read for each of its own.

/// Blue is the column and green the stored row.
inline CDIBPtr AddressPicture(Size size)
{
    return PaintPicture<Bgr24>(size, [](int x, int y) { return MakePixel<Bgr24>(100, y, x); });
}

/// A fill colour, and the address that it reads as.
inline constexpr PackedColour kFill = {0xFFFE01};
inline constexpr Point kFilled = {0xFF, 0xFE};

inline Point AddressAt(const CDIBPtr& picture, int x, int y)
{
    const Bgr24::Pixel pixel = PixelAt<Bgr24>(picture, x, y);
    return {pixel.b, pixel.g};
}

inline void PrintTo(Point point, std::ostream* out)
{
    *out << point.x << ", " << point.y;
}

inline constexpr InterpolationMode kInterpolations[] = {
    InterpolationMode::Nearest, InterpolationMode::Bilinear, InterpolationMode::Bicubic};
inline constexpr PixelFormat kSampledFormats[] = {PF_GREY8, PF_BGR24, PF_BGRA32, PF_RGBA64};
