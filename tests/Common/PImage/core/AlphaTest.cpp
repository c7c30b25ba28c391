/*
 * Tests the alpha helpers for 8-bit and 16-bit pixels: scanning, taking alpha out and putting it
 * back, scaling colour by it, and refusing unsuitable pictures. Expected pictures are either
 * written out by hand or produced again from the same noise, which must therefore be repeatable.
 */
#include "Common/PImage/core/Alpha.h"

#include "tests/support/Checks.h"

namespace {

template <class Layout>
void ExpectScansSeeOnePixel()
{
    // Large enough for a team of threads, and wider than a whole number of vectors.
    const auto picture = [](int alpha, int lastAlpha) {
        // The odd pixel is the last of the last row, which a scan reaches only if it handles the
        // remainder of a row and the final share of rows.
        return PaintPicture<Layout>({203, 170}, [=](int x, int y) {
            return MakePixel<Layout>(1, 2, 3, x == 202 && y == 169 ? lastAlpha : alpha);
        });
    };
    EXPECT_TRUE(IsAlphaOpaque(picture(Layout::kMax, Layout::kMax)));
    // Differs from opaque in the lowest bit alone.
    EXPECT_FALSE(IsAlphaOpaque(picture(Layout::kMax, Layout::kMax - 1)));
    EXPECT_TRUE(IsAlphaAllZero(picture(0, 0)));
    // Just above half the range, 128 for 8 bits, where only the top bit is set. A signed
    // comparison would take it for a negative number.
    EXPECT_FALSE(IsAlphaAllZero(picture(0, Layout::kMax / 2 + 1)));
}

TEST(Alpha, ScansSeeASinglePixel)
{
    ExpectScansSeeOnePixel<Bgra32>();
    ExpectScansSeeOnePixel<Rgba64>();
}

TEST(Alpha, IsTakenOffAndPutBackWithoutTouchingTheColour)
{
    for (const PixelFormat format : {PF_BGRA32, PF_RGBA64}) {
        const CDIBPtr original = NoisePicture(format, {37, 5});
        const CDIBPtr plane = ExtractAlphaChannel(ChunkedCopy(original, 2));
        ASSERT_TRUE(plane);
        EXPECT_EQ(plane->GetFormat(), format == PF_BGRA32 ? PF_GREY8 : PF_GREY16);

        const CDIBPtr work = CloneDIB(original);
        EXPECT_TRUE(SetAlphaOpaque(work) && IsAlphaOpaque(work));
        // With full alpha, scaling must leave the colour exactly as it was.
        EXPECT_TRUE(SamePicture(PremultiplyAlpha(work), work));
        EXPECT_TRUE(SetAlphaFromMask(plane, work));
        EXPECT_TRUE(SamePicture(work, original));
        EXPECT_TRUE(SetAlphaOpaque(work) && CopyAlphaChannel(original, work));
        EXPECT_TRUE(SamePicture(work, original));
    }
}

TEST(Alpha, MaskIsBroughtToTheTargetsDepth)
{
    const CDIBPtr narrow = FlatPicture<Bgra32>({3, 1}, {1, 2, 3, 4});
    // Going to 8 bits divides by 257 and rounds down: 256 gives 0, 257 gives 1 and 65535 gives
    // 255.
    EXPECT_TRUE(SetAlphaFromMask(PictureOf<Grey16>(3, {256, 257, 65535}), narrow));
    EXPECT_TRUE(SamePicture(ExtractAlphaChannel(narrow), PictureOf<Grey8>(3, {0, 1, 255})));

    const CDIBPtr wide = FlatPicture<Rgba64>({2, 1}, {1, 2, 3, 4});
    // Going to 16 bits multiplies by 257, so 255 reaches the full 65535.
    EXPECT_TRUE(SetAlphaFromMask(PictureOf<Grey8>(2, {1, 255}), wide));
    EXPECT_TRUE(SamePicture(ExtractAlphaChannel(wide), PictureOf<Grey16>(2, {257, 65535})));
}

TEST(Alpha, ScalesColourRoundingDownAndWithinRange)
{
    // 128 * 128 / 255 is 64.25 and gives 64. Where alpha is 0 the colour is cleared.
    EXPECT_TRUE(SamePicture(PremultiplyAlpha(PictureOf<Bgra32>(2, {{255, 128, 0, 128}, {9, 9, 9, 0}})),
                            PictureOf<Bgra32>(2, {{128, 64, 0, 128}, {0, 0, 0, 0}})));
    EXPECT_TRUE(SamePicture(PremultiplyAlpha(PictureOf<Rgba64>(1, {{40000, 3, 1, 32768}})),
                            PictureOf<Rgba64>(1, {{20000, 1, 0, 32768}})));
    // 200 * 255 / 100 would be 510 and stops at 255; 10 * 255 / 100 is 25.5 and gives 25. Alpha 0
    // gives black, since there is nothing to divide by.
    EXPECT_TRUE(SamePicture(UnpremultiplyAlpha(PictureOf<Bgra32>(2, {{200, 10, 20, 100}, {9, 9, 9, 0}})),
                            PictureOf<Bgra32>(2, {{255, 25, 51, 100}, {0, 0, 0, 0}})));
    EXPECT_TRUE(SamePicture(UnpremultiplyAlpha(PictureOf<Rgba64>(2, {{2000, 10, 0, 1000}, {9, 9, 9, 0}})),
                            PictureOf<Rgba64>(2, {{65535, 655, 0, 1000}, {0, 0, 0, 0}})));
}

TEST(Alpha, RefusesWhatDoesNotFit)
{
    const CDIBPtr target = NoisePicture(PF_BGRA32, {4, 4});
    // One missing picture and one in a format without alpha.
    for (const CDIBPtr& other : {CDIBPtr(), FlatPicture<Bgr24>({4, 4}, {})}) {
        EXPECT_FALSE(IsAlphaAllZero(other) || IsAlphaOpaque(other) || SetAlphaOpaque(other));
        EXPECT_FALSE(ExtractAlphaChannel(other) || PremultiplyAlpha(other) || UnpremultiplyAlpha(other));
        EXPECT_FALSE(CopyAlphaChannel(other, target) || CopyAlphaChannel(target, other));
        EXPECT_FALSE(SetAlphaFromMask(other, target) || SetAlphaFromMask(NewDIB({4, 4}, PF_GREY8), other));
    }
    // Copying alpha needs equal formats, whereas a mask of another depth is converted.
    EXPECT_FALSE(CopyAlphaChannel(NoisePicture(PF_RGBA64, {4, 4}), target));
    EXPECT_FALSE(CopyAlphaChannel(NoisePicture(PF_BGRA32, {4, 3}, 2), target));
    EXPECT_FALSE(SetAlphaFromMask(NoisePicture(PF_GREY8, {3, 4}), target));
    // Indexed pixels have 8 bits too, but they are palette positions and not grey levels.
    EXPECT_FALSE(SetAlphaFromMask(NoisePicture(PF_INDEXED8, {4, 4}), target));
    // None of the refused calls may have changed the target.
    EXPECT_TRUE(SamePicture(target, NoisePicture(PF_BGRA32, {4, 4})));
}

} // namespace
