/*
 * Copies a rectangle line by line as a string of bits, so that one routine serves every depth.
 * RunBasic checks the rectangle and obtains the target, CopyCropRect pairs source lines with
 * target lines, and CopyBits moves each one.
 */
#include "Common/PImage/filters/resample/CCrop.h"

#include "Common/PImage/framework/FilterFrame.h"

#include <cstring>

namespace {

/// Copies `count` bits from bit `first` of a row, counted from the high end of its bytes, to the start of
/// another. The rest of the last byte is cleared.
void CopyBits(const std::uint8_t* from, std::int64_t first, std::int64_t count, std::uint8_t* to)
{
    from += first / 8;
    const int shift = static_cast<int>(first % 8);
    const std::int64_t bytes = (count + 7) / 8;
    if (shift == 0) {
        std::memcpy(to, from, bytes);
    } else {
        // For 9 bits from bit 10, `from` has moved on 1 byte, the shift is 2 and lastByte is 1.
        // The test against lastByte stops the loop from reading beyond the last byte that holds
        // wanted bits.
        const std::int64_t lastByte = (shift + count - 1) / 8;
        for (std::int64_t i = 0; i < bytes; ++i)
            to[i] = from[i] << shift | (i < lastByte ? from[i + 1] >> (8 - shift) : 0);
    }
    // Those 9 bits take 2 bytes, so the mask is 0xFF << 7 and keeps the top bit of the second. The
    // count must be at least 1.
    to[bytes - 1] &= 0xFF << (8 * bytes - count);
}

bool CopyCropRect(const CDIBBits& in, const CDIBBits& out, const Rect& rect,
                  const KRTCore::Progress& progress)
{
    const Size size = rect.GetSize();
    // The target may be taller than the rectangle, as long as the source has lines to fill it:
    // with 100 source lines and a top of 30, up to 70.
    if (out.width < size.width || out.height < size.height || out.height > in.height - rect.top)
        return false;

    const std::int64_t depth = in.bitsPerPixel;
    const auto copyLine = [&](int line) {
        std::uint8_t* to = out.Row(out.height - 1 - line);
        if (depth < 8)
            std::memset(to, 0, out.stride);
        CopyBits(in.Row(in.height - 1 - rect.top - line), rect.left * depth, size.width * depth, to);
    };
    return KRTCore::ForEachRow(out.AllRows(), copyLine, progress.RisingPercent(out.height));
}

} // namespace

CDIBPtr CCrop::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CCropParams>(params);
    if (!source || !settings || !settings->cropRect.IsInside(source->GetSize()))
        return {};

    const Rect& rect = settings->cropRect;
    return RenderBits(source, DestinationOrNew(source, *settings, rect.GetSize()),
                      [&](const CDIBBits& in, const CDIBBits& out) {
                          return CopyCropRect(in, out, rect, settings->progress);
                      });
}
