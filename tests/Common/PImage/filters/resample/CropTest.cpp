/*
 * Checks the crop filter against a slow copy that moves single bits and so needs no special case
 * for a pixel format. Further tests cover refused rectangles and destinations, progress with
 * cancelling, and the comparison of parameters. Rectangles count lines from the top, whereas
 * stored rows start at the bottom, and the expected values rest on that difference.
 */
#include "Common/PImage/filters/resample/CCrop.h"
#include "tests/support/Checks.h"

namespace {

// A null destination leaves it to the filter to create the result.
CDIBPtr Crop(const CDIBPtr& source, Rect rect, const CDIBPtr& destination = {})
{
    CCropParams params({rect});
    params.destination = destination;
    return Apply<CCrop>(source, params);
}

CDIBPtr CropBitByBit(const CDIBPtr& source, Rect rect)
{
    CDIBPtr result = NewDIBLike(source, rect.GetSize());
    const CDIBBits in = source->LockBits().value();
    const CDIBBits out = result->LockBits().value();
    // The loop below can set bits but not clear them, so the result has to start at zero.
    out.Clear();
    for (int y = 0; y < out.height; ++y) {
        for (int to = 0; to < out.width * out.bitsPerPixel; ++to) {
            // Both positions count bits from the left end of a row. With 4 bits per pixel and a
            // left edge of 3, bit 0 comes from bit 12, which is mask 0x08 of byte 1.
            const int from = to + rect.left * in.bitsPerPixel;
            if (in.Row(in.height - rect.bottom + y)[from / 8] & 0x80 >> from % 8)
                out.Row(y)[to / 8] |= 0x80 >> to % 8;
        }
    }
    return result;
}

TEST(Crop, CutsAnyRectangleOutOfEveryFormat)
{
    for (const PixelFormat format : kPixelFormats) {
        const CDIBPtr source = NoisePicture(format, {32, 6});
        EXPECT_TRUE(SamePicture(Crop(source, {0, 0, 32, 6}), source)) << format;
        // In 1-bit pictures these start inside a byte and cross into the next, run to the right
        // edge, start on a byte boundary, and take the last pixel alone.
        for (const Rect rect : {Rect{3, 0, 11, 1}, {1, 1, 32, 3}, {8, 2, 13, 6}, {31, 0, 32, 1}}) {
            EXPECT_TRUE(SamePicture(Crop(source, rect), CropBitByBit(source, rect)))
                << format << " from column " << rect.left;
        }
    }

    // The top lines of the picture are its last stored rows.
    const CDIBPtr numbered = PaintPicture<Grey8>({1, 100}, [](int, int y) { return y; });
    const CDIBPtr band = Crop(numbered, {0, 10, 1, 30});
    ASSERT_EQ(band->GetSize(), (Size{1, 20}));
    EXPECT_EQ(PixelAt<Grey8>(band, 0, 0), 70);
    EXPECT_EQ(PixelAt<Grey8>(band, 0, 19), 89);
}

TEST(Crop, RefusesRectanglesThatAreEmptyOrReachOutside)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {8, 6});
    // One side out of bounds at a time, then no height, then left beyond right. The last one's
    // width does not fit an int, so a check must not rely on the difference.
    for (const Rect rect : {Rect{-1, 0, 4, 4},
                            {0, -1, 4, 4},
                            {0, 0, 9, 4},
                            {0, 0, 4, 7},
                            {0, 3, 4, 3},
                            {5, 0, 4, 4},
                            {INT_MIN, 0, INT_MAX, 4}})
        EXPECT_FALSE(Crop(source, rect));
}

TEST(Crop, FillsADestinationThatFits)
{
    const CDIBPtr source = NoisePicture(PF_GREY8, {8, 6});
    const Rect rect = {1, 2, 4, 5};
    const CDIBPtr destination = NewDIB({3, 3}, PF_GREY8);
    EXPECT_EQ(Crop(source, rect, destination), destination);
    EXPECT_TRUE(SamePicture(destination, Crop(source, rect)));

    // The size has to match exactly; a destination with room to spare is refused as well.
    for (const Size size : {Size{2, 3}, {3, 2}, {3, 5}})
        EXPECT_FALSE(Crop(source, rect, NewDIB(size, PF_GREY8)));
    EXPECT_FALSE(Crop(source, rect, NewDIB({3, 3}, PF_GREY4)));
}

TEST(Crop, ReportsEachNewPercentOnce)
{
    // 200 rows reach every percent, and the last call stops the copy; 50 rows reach every second one.
    for (const auto& [rows, step, cancels] : {std::tuple{200, 1, true}, {50, 2, false}}) {
        // Calls count from 0, so 99 is the last of the 100 calls for 200 rows. INT_MAX is never
        // reached.
        ProgressLog log = {.cancelAtCall = cancels ? 100 / step - 1 : INT_MAX};
        CCropParams params({.cropRect = {0, 0, 1, rows}});
        params.progress = log.Listen();
        EXPECT_NE(static_cast<bool>(Apply<CCrop>(NoisePicture(PF_GREY8, {1, 300}), params)), cancels);
        // The call that cancels is logged too, so the count is the same with and without
        // cancelling.
        ASSERT_EQ(log.calls.size(), 100U / step) << rows;
        for (int i = 0; i < 100 / step; ++i)
            EXPECT_EQ(log.calls[i], ProgressLog::Call((i + 1) * step, 100)) << rows;
    }
}

TEST(Crop, ComparesItsGeometryButNotItsFlags)
{
    CCropParams params({.cropRect = {1, 2, 3, 4}, .geometry = CropGeometry()});
    const std::unique_ptr<CFilterParams> clone = params.Clone();
    params.firstCropFlag = params.secondCropFlag = true;
    EXPECT_TRUE(params.IsEqual(clone.get()));
    // The change must not reach the clone, which therefore needs a geometry of its own.
    params.geometry->lastValues[1] = 1;
    EXPECT_FALSE(params.IsEqual(clone.get()));
}

} // namespace
