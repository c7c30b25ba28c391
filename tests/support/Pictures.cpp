/*
 * Makes repeatable test bitmaps, either noise or a synthetic scene, and copies, dumps or hashes
 * them. Everything random comes from generators with fixed or given seeds, so the order in which
 * numbers are drawn is part of the result. Changing that order, or the scene's arithmetic, changes
 * the pictures and any digest taken of them.
 */
#include "tests/support/Pictures.h"

#include "Common/KRTCore/Random.h"
#include "Common/PImage/core/Render.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::uint8_t NextByte(KRTCore::RandomGenerator& random)
{
    return static_cast<std::uint8_t>(random.Next() >> 7);
}

/// Rises from 0 to 65535 and falls back once a period.
int Triangle(std::int64_t position, std::int64_t period)
{
    // With a period of 100, position 0 gives 65535, 25 gives 32767, 50 gives 0 and 75 gives 32767
    // again. The 64-bit product cannot overflow for long periods. Positions must not be negative.
    return static_cast<int>(std::abs(position % period * 2 - period) * 65535 / period);
}

/// A 16-bit level of the scene, before grain.
int SceneLevel(int x, int y, int channel, Size size)
{
    // The weights of x and y differ by channel, so each has its own direction. For y the weight
    // stays at 0 or more up to channel 3.
    const int slope = Triangle(x * (channel + 1) + y * (3 - channel), size.width + size.height + 16);
    const int ripple = Triangle(x + 2 * y + 29 * channel, 97);
    // A grid of 7 by 5 tiles, of which each channel raises a different third.
    const bool inTile = (x * 7 / (size.width + 1) + y * 5 / (size.height + 1) + channel) % 3 == 0;
    // At most 4000 + 32767 + 8191 + 16000 = 60958, which leaves 4577 for grain.
    return 4000 + slope / 2 + ripple / 8 + (inTile ? 16000 : 0);
}

} // namespace

CDIBPtr NoisePicture(PixelFormat format, Size size, std::uint32_t seed)
{
    KRTCore::RandomGenerator random(seed);
    const int depth = BitsPerPixel(format);
    const bool indexed = format == PF_INDEXED1 || format == PF_INDEXED4 || format == PF_INDEXED8;
    std::vector<RgbQuad> palette(indexed ? 1 << depth : 0);
    // The palette is drawn before the pixels, and a braced list draws its values from left to
    // right.
    for (RgbQuad& entry : palette)
        entry = {NextByte(random), NextByte(random), NextByte(random)};

    // A depth of 16 could mean 5-5-5 or grey, so grey is stated.
    CDIBPtr picture = NewDIB({size.width, size.height, depth, palette, format == PF_GREY16});
    const CDIBBits bits = picture->LockBits().value();
    const int rowBits = size.width * depth;
    for (int y = 0; y < size.height; ++y) {
        std::generate_n(bits.Row(y), (rowBits + 7) / 8, [&] { return NextByte(random); });
        // Clears the unused low bits of the last byte. A 1-bit row of 13 pixels has 5 bits there,
        // and the mask's low byte is 0xF8.
        if (rowBits % 8 != 0)
            bits.Row(y)[rowBits / 8] &= 0xFF00 >> rowBits % 8;
    }
    return picture;
}

CDIBPtr PhotoPicture(PixelFormat format, Size size)
{
    const CDIBPtr picture = NewDIB(size, format);
    const auto paint = [size]<class Layout>(PixelRows<const Layout>, PixelRows<Layout> rows) {
        return KRTCore::ForEachRow(rows.AllRows(), [&](int y) {
            // A generator for each row makes its grain depend on the row number alone, not on the
            // order in which rows are painted.
            KRTCore::RandomGenerator random(0x9E3779B9U * (y + 1));
            typename Layout::Sample* sample = rows.Samples(y);
            for (int x = 0; x < size.width; ++x) {
                for (int channel = 0; channel < Layout::kChannels; ++channel) {
                    // The divisor scales 16 bits to the sample: 256 where kMax is 255, and 1 where
                    // it is 65535.
                    const int level = SceneLevel(x, y, channel, size) + random.Next() / 16;
                    *sample++ = static_cast<typename Layout::Sample>(level / (65536 / (Layout::kMax + 1)));
                }
            }
        });
    };
    return RenderInto<Grey8, Grey16, Bgr24, Bgra32, Rgba64>(picture, picture, paint);
}

CDIBPtr ChunkedCopy(const CDIBPtr& picture, int rowsPerChunk)
{
    // Rounds up to the row alignment; a stride that fits already stays.
    const std::size_t stride = (picture->GetStride() + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    ChunkList chunks;
    // Ten rows in chunks of 4 become 4, 4 and 2. The chunk size must be positive, or the loop
    // would not end.
    for (int rowsLeft = picture->GetHeight(); rowsLeft > 0; rowsLeft -= rowsPerChunk) {
        const int rowCount = std::min(rowsLeft, rowsPerChunk);
        chunks.push_back({AllocateAlignedBits(stride * rowCount), rowCount});
    }
    CDIBPtr copy = std::make_shared<CDIB>(picture->GetShape(), std::move(chunks));
    // Gives bytes that the copying may leave alone a known value, since BytesOf and Digest read
    // padding too.
    copy->LockBits()->Clear();
    return copy->SetBits(picture) ? copy : nullptr;
}

std::vector<std::uint8_t> BytesOf(const CDIBPtr& picture)
{
    // Goes row by row, so chunked pictures work as well.
    const CDIBBits bits = picture->LockBits().value();
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < bits.height; ++y)
        bytes.insert(bytes.end(), bits.Row(y), bits.Row(y) + bits.stride);
    return bytes;
}

std::uint64_t Digest(const CDIBPtr& picture)
{
    if (!picture)
        return 0;

    std::uint64_t hash = 0xCBF29CE484222325;
    // The FNV-1a step, wrapping at 64 bits; the size and format go in as whole numbers, not byte
    // by byte.
    const auto mix = [&hash](std::uint64_t value) { hash = (hash ^ value) * 0x100000001B3; };
    mix(picture->GetWidth());
    mix(picture->GetHeight());
    mix(picture->GetFormat());
    for (const std::byte byte : std::as_bytes(picture->GetPalette()))
        mix(static_cast<std::uint8_t>(byte));
    for (const std::uint8_t byte : BytesOf(picture))
        mix(byte);
    return hash;
}
