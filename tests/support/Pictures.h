#pragma once

#include "Common/PImage/core/CDIBFactory.h"
#include "Common/PImage/core/PixelRows.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Bitmaps to work on. Rows are counted in storage order, and the same arguments give the same bytes in
// every build.

/// Random pixels in any of the eleven formats; an indexed format gets a random palette.
CDIBPtr NoisePicture(PixelFormat format, Size size, std::uint32_t seed = 1);

/// Gradients, edges and a little grain, which deflate much as a photograph does. For the formats that have
/// a PixelLayout.
CDIBPtr PhotoPicture(PixelFormat format, Size size);

/// A copy of the picture held in chunks of that many rows.
CDIBPtr ChunkedCopy(const CDIBPtr& picture, int rowsPerChunk);

/// Every stored byte, padding included.
std::vector<std::uint8_t> BytesOf(const CDIBPtr& picture);

/// A hash of the size, format, palette and stored bytes; 0 for an empty handle.
std::uint64_t Digest(const CDIBPtr& picture);

/// A picture whose pixel (x, y) is `pixelAt(x, y)`.
template <class Layout, class PixelAt>
CDIBPtr PaintPicture(Size size, const PixelAt& pixelAt)
{
    CDIBPtr picture = NewDIB(size, Layout::kFormat);
    const CDIBBits bits = picture->LockBits().value();
    const PixelRows<Layout> rows(bits);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            rows[y][x] = pixelAt(x, y);
    }
    return picture;
}

template <class Layout>
CDIBPtr FlatPicture(Size size, typename Layout::Pixel pixel)
{
    return PaintPicture<Layout>(size, [=](int, int) { return pixel; });
}

/// A picture of the listed pixels, `width` to a row.
template <class Layout>
CDIBPtr PictureOf(int width, std::initializer_list<typename Layout::Pixel> pixels)
{
    return PaintPicture<Layout>({width, static_cast<int>(pixels.size()) / width},
                                [=](int x, int y) { return pixels.begin()[y * width + x]; });
}

template <class Layout>
typename Layout::Pixel PixelAt(const CDIBPtr& picture, int x, int y)
{
    return PixelRows<const Layout>(picture->LockBits().value())[y][x];
}

/// Runs a new filter object.
template <class Filter, class Params>
CDIBPtr Apply(const CDIBPtr& source, const Params& params)
{
    return Filter().Run(source, &params);
}
