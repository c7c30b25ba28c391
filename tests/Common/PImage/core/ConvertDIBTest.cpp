/*
 * Converts small pictures between pixel formats and compares the results with pixels worked out by
 * hand or with a second route to the same result. ConvertDIB picks a way by source and target
 * format: a direct pixel converter, a copy of palette indices, or dithering onto a palette.
 * Expected values therefore pin down byte order, rounding and the treatment of missing palette
 * entries. Progress calls show how many passes a route makes, and returning the source itself
 * shows that nothing had to be converted.
 */
#include "Common/PImage/core/ConvertDIB.h"

#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/PaletteConverters.h"
#include "tests/support/Checks.h"

#include <algorithm>

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A picture of one stored row.
CDIBPtr StoredRow(int width, int depth, PaletteView palette, Bytes bytes)
{
    CDIBPtr picture = NewDIB({width, 1, depth, palette});
    // Bytes left out become zero, up to the padded stride that SetBits is given.
    bytes.resize(picture->GetStride());
    return picture->SetBits(bytes) ? picture : nullptr;
}

template <class From, class To>
void ExpectConverts(DirectConverter converter, typename From::Pixel from, typename To::Pixel to)
{
    SCOPED_TRACE(testing::Message() << From::kFormat << " to " << To::kFormat);
    // Wide enough for both the vector loop and its tail.
    const CDIBPtr source = FlatPicture<From>({71, 2}, from);
    EXPECT_TRUE(SamePicture(converter(source), FlatPicture<To>({71, 2}, to)));
    EXPECT_TRUE(SamePicture(ConvertDIB(source, To::kFormat), converter(source)));
    // A direct converter accepts its own source format only, so a picture already in the target
    // format is refused.
    EXPECT_FALSE(converter(FlatPicture<To>({71, 2}, to)));
}

TEST(ConvertDIB, ConvertsDirectPairsPixelByPixel)
{
    ExpectConverts<Bgr24, Bgra32>(ConvertBGR24ToBGRA32, {1, 2, 3}, {1, 2, 3, 255});
    // Colours widen by a shift, so 255 becomes 0xFF00 and not 0xFFFF, while the added alpha is
    // full.
    ExpectConverts<Bgr24, Rgba64>(ConvertBGR24ToRGBA64, {1, 2, 255}, {0xFF00, 0x200, 0x100, 0xFFFF});
    // The result fits weights of 30, 59 and 11 percent for red, green and blue: (900 + 11800 +
    // 110) * 257 / 100 = 32921, rounded down. White then reaches exactly 65535.
    ExpectConverts<Bgr24, Grey16>(ConvertBGR24ToGrey16, {10, 200, 30}, 32921);
    ExpectConverts<Bgr24, Grey16>(ConvertBGR24ToGrey16, {255, 255, 255}, 65535);
    ExpectConverts<Bgra32, Bgr24>(ConvertBGRA32ToBGR24, {1, 2, 3, 4}, {1, 2, 3});
    // The grey expected from a 32-bit pixel is its blue value as it stands, not a weighted sum.
    ExpectConverts<Bgra32, Grey8>(ConvertBGRA32ToGrey8, {10, 200, 30, 255}, 10);
    // Alpha is scaled by 257 where the colours are shifted: 128 * 257 = 32896.
    ExpectConverts<Bgra32, Rgba64>(ConvertBGRA32ToRGBA64, {1, 2, 3, 128}, {0x300, 0x200, 0x100, 32896});
    // Narrowing keeps the high byte without rounding, so 0xFF falls to 0.
    ExpectConverts<Rgba64, Bgr24>(ConvertRGBA64ToBGR24, {0x1234, 0xABCD, 0xFF, 7}, {0, 0xAB, 0x12});
    ExpectConverts<Rgba64, Bgra32>(ConvertRGBA64ToBGRA32, {0x1234, 0xABCD, 0xFF, 0x7FF}, {0, 0xAB, 0x12, 7});
    ExpectConverts<Rgba64, Grey16>(ConvertRGBA64ToGrey16, {1001, 20001, 301, 0}, 12134);
    ExpectConverts<Grey16, Bgr24>(ConvertGrey16ToBGR24, 0x12FF, {0x12, 0x12, 0x12});
    ExpectConverts<Grey16, Bgra32>(ConvertGrey16ToBGRA32, 0x12FF, {0x12, 0x12, 0x12, 255});
    ExpectConverts<Grey16, Rgba64>(ConvertGrey16ToRGBA64, 0x12FF, {0x12FF, 0x12FF, 0x12FF, 0xFFFF});
    ExpectConverts<Grey8, Bgra32>(ConvertGrey8ToBGRA32, 9, {9, 9, 9, 255});
}

TEST(ConvertDIB, ConvertsAndCancelsEveryPair)
{
    for (const PixelFormat from : kPixelFormats) {
        for (const PixelFormat to : kPixelFormats) {
            SCOPED_TRACE(testing::Message() << from << " to " << to);
            const CDIBPtr source = NoisePicture(from, {5, 3});
            const CDIBPtr result = ConvertDIB(source, to);
            ASSERT_TRUE(result);
            EXPECT_EQ(result == source, from == to);
            EXPECT_EQ(result->GetSize(), source->GetSize());
            EXPECT_EQ(result->GetBitsPerPixel(), BitsPerPixel(to));
            // The reported format depends on the palette as well as the depth. One-bit results may
            // come out as grey because the default palette is black and white, and a grey source
            // palette can be carried over to any target of up to 8 bits.
            const bool mayBeGrey = to == PF_INDEXED1 || (BitsPerPixel(to) <= 8 && source->HasGreyPalette());
            EXPECT_TRUE(mayBeGrey || result->GetFormat() == to);
            if (from == to)
                continue;

            EXPECT_TRUE(SamePicture(ConvertDIB(ChunkedCopy(source, 2), to), result));
            // Cancelling at the first call must give no picture and must also stop further calls.
            ProgressLog log = {.cancelAtCall = 0};
            EXPECT_FALSE(ConvertDIB(source, to, log.Listen()));
            EXPECT_EQ(log.calls.size(), 1U);
        }
    }
}

TEST(ConvertDIB, GivesTheSamePixelsOnAnyNumberOfThreads)
{
    const CDIBPtr source = NoisePicture(PF_INDEXED4, {201, 170});
    for (const PixelFormat to : {PF_RGB555, PF_GREY1, PF_GREY8, PF_INDEXED8, PF_RGBA64}) {
        const auto convertOn = [&](int threads) {
            const KRTCore::ThreadCountScope scope(threads);
            return ConvertDIB(source, to);
        };
        // Dither patterns depend on a pixel's place in the picture, so a band handled by its own
        // thread may not start the pattern afresh.
        EXPECT_TRUE(SamePicture(convertOn(3), convertOn(1))) << to;
    }
}

TEST(ConvertDIB, ReadsPackedRowsAndCountsMissingEntriesAsBlack)
{
    const RgbQuad palette[] = {{10, 200, 30}, {1, 2, 3}};
    const CDIBPtr colours = PictureOf<Bgr24>(3, {{1, 2, 3}, {0, 0, 0}, {10, 200, 30}});
    for (const CDIBPtr& source :
         {colours, StoredRow(3, 4, palette, {0x1F, 0x00}), StoredRow(3, 8, palette, {1, 255, 0})}) {
        // The high nibble comes first, so 0x1F and 0x00 read as indices 1, 15 and 0. Index 15 has
        // no entry and turns black, as does 255 in the 8-bit row.
        EXPECT_TRUE(SamePicture(ConvertDIB(source, PF_BGR24), colours));
        EXPECT_TRUE(SamePicture(ConvertDIB(source, PF_BGRA32), ConvertBGR24ToBGRA32(colours)));
        EXPECT_TRUE(SamePicture(ConvertDIB(source, PF_GREY8), PictureOf<Grey8>(3, {2, 0, 127})));
    }
    // 0xBF holds 1, 0 and six more ones, and the ninth pixel is the top bit of the second byte.
    // Entry 1 has grey 2 and entry 0 has grey 127.
    EXPECT_TRUE(SamePicture(ConvertDIB(StoredRow(9, 1, palette, {0xBF, 0x00}), PF_GREY8),
                            PictureOf<Grey8>(9, {2, 127, 2, 2, 2, 2, 2, 2, 127})));
    // Pixels are stored low byte first, so the second one is 0x0C41: blue 1, green 2, red 3. Each
    // level is multiplied by 8, which leaves white at 248, and the top bit is ignored.
    EXPECT_TRUE(SamePicture(ConvertDIB(StoredRow(2, 16, {}, {0xFF, 0xFF, 0x41, 0x0C}), PF_BGR24),
                            PictureOf<Bgr24>(2, {{248, 248, 248}, {8, 16, 24}})));

    // A grey picture's bytes are indices too, as a 4-bit one widened to 8 bits shows.
    const RgbQuad greys[] = {{9, 9, 9}, {200, 200, 200}};
    const CDIBPtr greyColours = PictureOf<Bgr24>(3, {{200, 200, 200}, {9, 9, 9}, {0, 0, 0}});
    for (const CDIBPtr& source :
         {StoredRow(3, 8, greys, {1, 0, 7}), ConvertDIB(StoredRow(3, 4, greys, {0x10, 0x70}), PF_INDEXED8)}) {
        EXPECT_TRUE(SamePicture(ConvertDIB(source, PF_BGR24), greyColours));
        EXPECT_TRUE(SamePicture(ConvertDIB(source, PF_BGRA32), ConvertBGR24ToBGRA32(greyColours)));
    }
}

TEST(ConvertDIB, KeepsPaletteAndIndicesWhereTheyFit)
{
    const RgbQuad greys[] = {{9, 9, 9}, {200, 200, 200}};
    const RgbQuad colours[] = {{9, 9, 9}, {1, 2, 3}};
    EXPECT_TRUE(SamePicture(ConvertDIB(StoredRow(3, 1, greys, {0xBF}), PF_GREY4),
                            StoredRow(3, 4, greys, {0x10, 0x10})));
    // Indices are repacked without looking at colours: 0xA0 starts with bits 1, 0, 1, which become
    // the nibbles 1, 0, 1.
    EXPECT_TRUE(SamePicture(ConvertDIB(StoredRow(3, 1, colours, {0xA0}), PF_INDEXED4),
                            StoredRow(3, 4, colours, {0x10, 0x10})));
    // Index 7 has no entry in the palette and is still kept as 7.
    EXPECT_TRUE(SamePicture(ConvertDIB(StoredRow(3, 4, colours, {0x10, 0x70}), PF_INDEXED8),
                            StoredRow(3, 8, colours, {1, 0, 7})));
}

TEST(ConvertDIB, DithersOntoFixedAndGivenPalettes)
{
    // 128 is a little nearer to white, so the row starts with white and the carried error makes it
    // alternate: 10101010, then 101 and padding.
    EXPECT_TRUE(SamePicture(ConvertDIB(FlatPicture<Bgr24>({11, 1}, {128, 128, 128}), PF_INDEXED1),
                            StoredRow(11, 1, {}, {0xAA, 0xA0})));
    // The 16 greys are 17 apart, so these values are exact entries 1, 15 and 8 and leave no error
    // to spread.
    EXPECT_TRUE(SamePicture(ConvertDIB(PictureOf<Grey8>(3, {17, 255, 136}), PF_GREY4),
                            StoredRow(3, 4, {}, {0x1F, 0x80})));

    const RgbQuad own[] = {{0, 0, 250}, {250, 0, 0}};
    const RgbQuad given[] = {{0, 0, 0}, {250, 0, 0}, {0, 0, 250}};
    const CDIBPtr source = StoredRow(2, 8, own, {0, 1});
    // With a palette given, pixels are matched by colour. Entry 0 of the old palette is entry 2 of
    // the new one, so the indices change from 0, 1 to 2, 1.
    EXPECT_TRUE(SamePicture(ConvertDIB(source, PF_INDEXED8, {}, given), StoredRow(2, 8, given, {2, 1})));
    EXPECT_TRUE(SamePicture(ConvertDIB(source, PF_INDEXED4, {}, given), StoredRow(2, 4, given, {0x21})));
}

TEST(ConvertDIB, ReportsInEachConvertersOwnSteps)
{
    const auto calls = [](PixelFormat from, int height, PixelFormat to, PaletteView palette = {}) {
        ProgressLog log;
        EXPECT_TRUE(ConvertDIB(NoisePicture(from, {2, height}), to, log.Listen(), palette));
        return log.calls;
    };
    using Calls = std::vector<ProgressLog::Call>;
    // This pair takes two passes of two rows, and the count starts again for the second.
    EXPECT_EQ(calls(PF_RGBA64, 2, PF_GREY8), (Calls{{0, 2}, {1, 2}, {0, 2}, {1, 2}}));
    // This route reports every tenth row only, hence 0, 10 and 20 of 21.
    EXPECT_EQ(calls(PF_RGB555, 21, PF_BGR24), (Calls{{0, 21}, {10, 21}, {20, 21}}));
    EXPECT_EQ(calls(PF_BGR24, 11, PF_GREY1), (Calls{{0, 11}, {10, 11}}));
    // Choosing a palette reads the picture once and mapping reads it again, so two rows make four
    // steps. A given palette skips the first half, and the next case starts at step 2.
    EXPECT_EQ(calls(PF_BGR24, 2, PF_INDEXED8), (Calls{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    EXPECT_EQ(calls(PF_BGR24, 2, PF_INDEXED4, GreyRamp(3)), (Calls{{2, 4}, {3, 4}}));
}

TEST(ConvertDIB, RefusesWhatItCannotConvert)
{
    const CDIBPtr picture = NoisePicture(PF_BGR24, {2, 2});
    EXPECT_FALSE(ConvertDIB(nullptr, PF_BGR24));
    EXPECT_FALSE(ConvertDIB(picture, static_cast<PixelFormat>(-1)));
    EXPECT_FALSE(ConvertDIB(NewDIB({2, 2, 48}), PF_BGR24));
    // Four bits can address 16 entries, one fewer than this palette has.
    EXPECT_FALSE(ConvertDIB(picture, PF_INDEXED4, {}, GreyRamp(17)));
    EXPECT_FALSE(ConvertToGrey8(NoisePicture(PF_GREY16, {2, 2})));

    const std::shared_ptr<CDIBFactory> factory = GetDIBFactory();
    SetDIBFactory(nullptr);
    // Only the picture's own format works without a factory, since it needs no new bitmap.
    for (const PixelFormat to : kPixelFormats)
        EXPECT_EQ(ConvertDIB(picture, to), to == PF_BGR24 ? picture : nullptr);
    SetDIBFactory(factory);
}

TEST(FormatConversionCost, RanksEveryCandidateDifferently)
{
    for (const PixelFormat source : kPixelFormats) {
        std::vector<int> costs;
        for (const PixelFormat candidate : kPixelFormats)
            costs.push_back(FormatConversionCost(source, candidate));
        // The costs of a source are the numbers 0 to 10 without a tie, one for each format. The
        // list has to grow when a format is added.
        EXPECT_TRUE(std::ranges::is_permutation(costs, std::array{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(FormatConversionCost(source, source), 0);
        EXPECT_EQ(FormatConversionCost(source, PF_NONE), -1);
        EXPECT_EQ(FormatConversionCost(PF_NONE, source), -1);
    }
    EXPECT_EQ(FormatConversionCost(PF_BGR24, PF_BGRA32), 1);
    EXPECT_EQ(FormatConversionCost(PF_BGRA32, PF_BGR24), 2);
}

} // namespace
