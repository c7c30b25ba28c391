/*
 * Checks palette selection, error diffusion and ordered dithering against small worked cases and
 * plain reference versions. Median cut counts pixels in coarse colour cells, splits boxes of cells
 * and averages each box into a palette entry; mapping then looks up the entry nearest to a pixel's
 * cell. The colour cube needs no counting, because its levels follow from the number of colours
 * alone.
 */
#include "Common/PImage/core/CColorCubeQuantizer.h"
#include "Common/PImage/core/CMedianCutQuantizer.h"
#include "Common/PImage/core/ConvertDIB.h"
#include "tests/support/Checks.h"

#include <algorithm>

namespace {

using Colour = Bgr24::Pixel;
using Palette = std::vector<RgbQuad>;

Palette MedianCutOf(const std::vector<Colour>& pixels, int colourCount)
{
    // The pixels are counted as one row. Counting has to come before the cut, and the palette can
    // be read only after it.
    CMedianCutQuantizer quantizer(colourCount, static_cast<int>(pixels.size()));
    quantizer.CountRow(pixels);
    quantizer.MedianCut();
    return {quantizer.GetPalette().begin(), quantizer.GetPalette().end()};
}

/// Searches the whole palette for the centre of the colour's cell.
std::uint8_t Nearest(PaletteView palette, int b, int g, int r)
{
    const auto distance = [=](RgbQuad entry) {
        // Cells are 8 wide in blue and red and 4 wide in green, so each colour in a cell gets the
        // same answer. Differences weigh 1, 3 and 2 for blue, green and red before squaring, and
        // on a tie the lowest index wins.
        const int db = entry.b - (b / 8 * 8 + 4), dg = entry.g - (g / 4 * 4 + 2),
                  dr = entry.r - (r / 8 * 8 + 4);
        return db * db + 9 * dg * dg + 4 * dr * dr;
    };
    return static_cast<std::uint8_t>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

/// Floyd-Steinberg with an error term for every pixel of the picture.
CDIBPtr PlainDiffusion(const CDIBPtr& source, PaletteView palette)
{
    const auto [width, height] = source->GetSize();
    const CDIBPtr result = NewDIB({width, height, 8, palette});
    // One spare column on each side and one spare row take the error that leaves the picture, so
    // the edges need no special case.
    std::vector errors(height + 1, std::vector<std::array<int, 3>>(width + 2));
    for (int y = 0; y < height; ++y) {
        // Even rows run left to right and odd rows back, and the shares below are mirrored with
        // the direction.
        const int step = y % 2 == 0 ? 1 : -1;
        for (int x = step > 0 ? 0 : width - 1; x >= 0 && x < width; x += step) {
            const Colour pixel = PixelAt<Bgr24>(source, x, y);
            int wanted[] = {pixel.b, pixel.g, pixel.r};
            for (int c = 0; c < 3; ++c) {
                const int error = (errors[y][x + 1][c] + 8) >> 4, size = std::abs(error);
                // Errors are summed in sixteenths. Small ones pass unchanged, from 16 on only half
                // of the excess counts, and 32 is the most: 40 becomes 16 + 12 = 28.
                const int limited = size < 16 ? size : size < 48 ? 16 + (size - 16) / 2 : 32;
                wanted[c] = std::clamp(wanted[c] + (error < 0 ? -limited : limited), 0, 255);
            }
            const std::uint8_t index = Nearest(palette, wanted[0], wanted[1], wanted[2]);
            result->LockBits()->Row(y)[x] = index;
            const int given[] = {palette[index].b, palette[index].g, palette[index].r};
            for (int c = 0; c < 3; ++c) {
                errors[y][x + 1 + step][c] += 7 * (wanted[c] - given[c]);
                errors[y + 1][x + 1 - step][c] += 3 * (wanted[c] - given[c]);
                errors[y + 1][x + 1][c] += 5 * (wanted[c] - given[c]);
                errors[y + 1][x + 1 + step][c] += wanted[c] - given[c];
            }
        }
    }
    return result;
}

TEST(MedianCut, GivesFewColoursTheCentresOfTheirCells)
{
    // Both colours fall into the same cell, so one entry is made although 256 are allowed.
    EXPECT_EQ(MedianCutOf({{0, 0, 255}, {1, 1, 254}}, 256), (Palette{{4, 2, 252}}));
    EXPECT_EQ(MedianCutOf({{0, 0, 255}, {255, 0, 0}, {0, 255, 0}}, 16),
              (Palette{{252, 2, 4}, {4, 254, 4}, {4, 2, 252}}));
}

TEST(MedianCut, SplitsGreenThenRedThenBlueOnATie)
{
    // With the weights 1, 3 and 2 the extents tie: blue 48 * 1, green 16 * 3 and red 24 * 2 are
    // all 48. The order of the palette then shows which channel was cut first.
    const Colour black = {0, 0, 0}, blue = {48, 0, 0}, green = {0, 16, 0}, red = {0, 0, 24};
    EXPECT_EQ(MedianCutOf({black, blue, green, red}, 4),
              (Palette{{4, 2, 4}, {4, 18, 4}, {4, 2, 28}, {52, 2, 4}}));
}

TEST(MedianCut, SplitsTheFullestBoxesFirstAndTheLargestLast)
{
    // The first cut leaves three close colours in one box and two distant ones in the other.
    const std::vector<Colour> pixels = {{0, 0, 0}, {8, 0, 0}, {16, 0, 0}, {0, 255, 0}, {200, 255, 0}};
    // With three colours the only cut left goes to the largest box, the pair 200 apart. With four,
    // the box of three pixels is cut first because it is fuller, and the pair follows.
    EXPECT_EQ(MedianCutOf(pixels, 3), (Palette{{12, 2, 4}, {4, 254, 4}, {204, 254, 4}}));
    EXPECT_EQ(MedianCutOf(pixels, 4), (Palette{{8, 2, 4}, {4, 254, 4}, {20, 2, 4}, {204, 254, 4}}));
}

TEST(MedianCut, HoldsCountsAtTheirLimit)
{
    std::vector<Colour> pixels(70000, {0, 0, 0});
    pixels.resize(70000 + 65535, {200, 0, 0});
    // The black count stops at 65535 and so equals the other one, which gives blue (4 + 204) / 2 =
    // 104. The full 70000 would pull the average down to about 100.
    EXPECT_EQ(MedianCutOf(pixels, 1), (Palette{{104, 2, 4}}));
}

TEST(MedianCut, MapsLikeAPlainSearchAndAPlainDiffusion)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {23, 9});
    for (const PixelFormat format : {PF_INDEXED1, PF_INDEXED4, PF_INDEXED8}) {
        // The palette below is a view, so this picture has to outlive it.
        const CDIBPtr owner = NoisePicture(format, {1, 1});
        const PaletteView palette = owner->GetPalette();
        EXPECT_TRUE(
            SamePicture(ConvertDIB(source, PF_INDEXED8, {}, palette), PlainDiffusion(source, palette)));

        CMedianCutQuantizer undithered(256, 23, CMedianCutQuantizer::Dithering::None);
        undithered.SetPalette(palette);
        const CDIBBits bits = source->LockBits().value();
        const CMedianCutQuantizer::Row row = {PixelRows<const Bgr24>(bits)[0], 23};
        std::uint8_t indices[23] = {};
        undithered.MapRow(row, indices);
        for (int x = 0; x < 23; ++x)
            EXPECT_EQ(indices[x], Nearest(palette, row[x].b, row[x].g, row[x].r));
    }
}

TEST(OrderedDither, RaisesEachChannelInItsOwnPixels)
{
    const auto dithered = [](Colour colour) {
        return ConvertDIB(FlatPicture<Bgr24>({8, 8}, colour), PF_RGB555);
    };
    const CDIBPtr white = dithered({255, 255, 255}), black = dithered({0, 0, 0}),
                  between = dithered({0, 0, 84});
    int raised = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Point at = {x, y};
            EXPECT_EQ(PixelAt<Grey16>(white, x, y), 0x7FFF);
            // Black is raised by one level at a single pixel for each channel, and the three
            // pixels differ.
            EXPECT_EQ(PixelAt<Grey16>(black, x, y),
                      (at == Point{0, 7}) << 10 | (at == Point{0, 2}) << 5 | (at == Point{6, 6}));
            // Red 84 lies between levels 10 and 11, and the sum counts the steps above 10 over the
            // tile.
            raised += (PixelAt<Grey16>(between, x, y) >> 10) - 10;
        }
    }
    EXPECT_EQ(raised, 37);

    const Colour row[3] = {{4, 4, 4}, {84, 84, 255}, {4, 4, 4}};
    Colour out[3] = {};
    CColorCubeQuantizer(3).MapRow(row, out, 0, 1, 1);
    EXPECT_TRUE(std::ranges::equal(out, std::array<Colour, 3>{{{}, {80, 80, 255}, {}}}));
}

TEST(ColourCube, SharesOutLevelsAndFindsItsOwnColours)
{
    // Two levels for each channel need at least 8 colours, and an index of one byte allows no more
    // than 256.
    EXPECT_FALSE(ColourCube::Select(7) || ColourCube::Select(257));
    // The product of the levels stays within the count: 2 * 3 * 2 = 12 for 16, and 6 * 7 * 6 = 252
    // for 256.
    const std::pair<int, std::array<int, 3>> cases[] = {
        {8, {2, 2, 2}}, {16, {2, 3, 2}}, {18, {2, 3, 3}}, {240, {5, 8, 6}}, {256, {6, 7, 6}}};
    for (const auto& [count, levels] : cases) {
        const ColourCube cube = ColourCube::Select(count).value();
        EXPECT_EQ(cube.GetLevels(), levels);
        for (int index = 0; const RgbQuad entry : cube.GetPalette())
            EXPECT_EQ(cube.NearestIndex({entry.b, entry.g, entry.r}), index++);
    }

    int red = 0;
    // Red is the fastest-changing part of the index, so with two levels the remainder by 2 is its
    // level. 64 is about a quarter of 255, so 16 of 64 pixels take the upper one.
    for (int i = 0; i < 64; ++i)
        red += ColourCube::Select(8)->DitheredIndex({0, 0, 64}, i % 8, i / 8) % 2;
    EXPECT_EQ(red, 16);
}

} // namespace
