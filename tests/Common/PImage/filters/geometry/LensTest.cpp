/*
 * Checks the lens correction filter against PlainPosition, which works out the source position of
 * one channel of one pixel directly, and against small cases that can be followed by hand. TestMap
 * plays the coordinate map, which the filter can prepare, switch between one and three positions
 * per pixel, and ask for rows of positions. The later tests cover coloured fringes: pixels near
 * both an edge and the chosen hue lose their colour, and the filter object keeps the edges it
 * found for its next run.
 */
#include "Common/PImage/filters/geometry/CDistortionCorrection.h"
#include "Common/PImage/filters/geometry/RadialTable.h"
#include "tests/Common/PImage/filters/geometry/Addresses.h"

#include <cmath>
#include <functional>

namespace {

using enum InterpolationMode;
using enum LensMode;
using geometry::Position;
using Settings = DistortionCorrectionSettings;

CDIBPtr Correct(const CDIBPtr& source, const Settings& settings)
{
    return Apply<CDistortionCorrection>(source, CDistortionCorrectionParams(settings));
}

/// Sends each channel somewhere else, or green's place for all once it is told to.
struct TestMap final : CCoordinateMap {
    // The factors are exact in binary, so GetRow loses nothing by writing floats. Green of pixel
    // (8, 4) goes to (6, 5.25).
    std::function<Position(double x, double y, int channel)> place = [](double x, double y, int channel) {
        return Position{x * 0.875 + 3 * channel - 4, y + 1.25 * channel};
    };
    bool perChannel = false;
    bool serves = true;
    Size canvas;

    bool Prepare(int canvasHeight, int canvasWidth) override
    {
        canvas = {canvasWidth, canvasHeight};
        return serves;
    }

    void GetRow(float x, float y, int count, int step, float* positions) override
    {
        for (int n = 0; n < count; ++n) {
            // Writes x, y pairs: red, green and blue for a pixel when positions are per channel,
            // otherwise green's alone. `positions` therefore needs room for 6 or 2 floats per
            // pixel.
            for (int channel = perChannel ? 0 : 1; channel < (perChannel ? 3 : 2); ++channel) {
                const Position position = place(x + n * step, y, channel);
                *positions++ = static_cast<float>(position.x);
                *positions++ = static_cast<float>(position.y);
            }
        }
    }

    void SetPerChannel(bool on) override { perChannel = on; }
};

/// Where red, green or blue (0, 1, 2) of one pixel comes from, worked out for that pixel alone.
Position PlainPosition(const Settings& s, Size size, const TestMap& map, Point pixel, int channel)
{
    const auto [width, height] = s.hasCanvas ? s.canvasSize : size;
    const double ox = s.hasCanvas ? s.sourcePlacement.left : 0;
    // The placement counts rows from the top, while this offset counts from the other end: a
    // bottom of 164 in a height of 300 gives 136. The cap keeps it at 1 or more, so a bottom of 30
    // in 30 gives 1, not 0.
    const double oy = s.hasCanvas ? height - std::min(s.sourcePlacement.bottom, height - 1) : 0;
    const double cx = width * (s.centerX * 0.001), cy = height * (s.centerY * 0.001), z = 100.0 / s.zoom;
    // An amount of 40 gives 0.4 for Barrel and -0.4 for Pincushion; other modes count in
    // hundredths of pi.
    const double k = s.amount * (s.mode == Barrel ? 0.01 : s.mode == Pincushion ? -0.01 : 0.0314159265);
    const auto length = [](double x, double y) { return std::sqrt(x * x + y * y); };
    // The zoomed offset from the centre of the canvas. A map is asked and answers in canvas
    // coordinates, so the source's corner is taken off before it is added again; a negative answer
    // becomes 0 on the source.
    const auto offset = [&](int of) {
        Position p = {1.0 * pixel.x, 1.0 * pixel.y};
        if (s.useCoordinateMap) {
            p = map.place(ox + pixel.x, oy + pixel.y, s.perChannelCoordinates ? of : 1);
            p = {p.x >= 0 ? p.x - ox : 0, p.y >= 0 ? p.y - oy : 0};
        }
        return Position{(ox + p.x - cx) * z, (oy + p.y - cy) * z};
    };

    const Position green = offset(1), own = offset(channel);
    // All channels follow green here, and the zoom is applied a second time: at 80 the offset
    // grows by 1.25 twice, to 1.5625.
    if (s.mode == Fisheye) {
        const double rho = length(z * green.x, z * green.y) * k / width;
        const double f = rho == 0 ? 1 : std::atan(rho) / rho;
        return {z * green.x * f + (cx - ox), z * green.y * f + (cy - oy)};
    }
    const double scale = std::array{1 - s.redScale * 0.00008, 1.0, 1 + s.blueScale * 0.00008}[channel];
    // The steps of the radius table that the filter has to match. A canvas of 140 × 24 has a
    // diagonal of 142.04 and so 1420 steps.
    const double diagonal = length(width, height), steps = 10 * std::floor(diagonal);
    double r = scale * (length(own.x, own.y) / diagonal), f = 1;
    // A channel beyond the diagonal borrows green's radius, held at 1, the end of the table.
    if (r > 1)
        r = std::min(length(green.x, green.y) / diagonal, 1.0);
    // The cubic is solved for the radius cut down to a table step, but divided by the uncut one:
    // with 1420 steps, 0.2507 is solved as 0.25. The cast to float decides which step a radius
    // near a boundary falls into.
    if (s.amount != 0 && r > 0)
        f = static_cast<float>(SolveLensCubic(k, std::floor(static_cast<float>(steps * r)) / steps)) / r;
    return {scale * own.x * f + (cx - ox), scale * own.y * f + (cy - oy)};
}

TEST(Lens, MapsEveryChannelAsThePlainFormulasDo)
{
    constexpr Size kSize = {140, 24};
    // Row and column in one number, so (139, 23) is 6027. That needs 16-bit samples, and since the
    // channels hold the same number, each shows its own position.
    const auto address = [](double x, double y) { return static_cast<int>(y) * 256 + static_cast<int>(x); };
    const CDIBPtr source = PaintPicture<Rgba64>(
        kSize, [&](int x, int y) { return MakePixel<Rgba64>(address(x, y), address(x, y), address(x, y)); });

    // The large canvas has more steps in its table than the source has pixels.
    const Settings cases[] = {
        {.amount = 40},
        {.amount = 60, .mode = Pincushion, .zoom = 120, .redScale = 500},
        {.amount = 900, .mode = LensMode{3}, .zoom = 30, .redScale = -900, .blueScale = -700},
        {.amount = 50, .mode = Fisheye, .zoom = 80, .blueScale = 900},
        {.amount = 9, .hasCanvas = true, .canvasSize = {500, 300}, .sourcePlacement = {170, 140, 310, 164}},
        {.hasCanvas = true,
         .canvasSize = {150, 30},
         .sourcePlacement = {3, 6, 143, 30},
         .useCoordinateMap = true},
        {.amount = 30, .useCoordinateMap = true, .perChannelCoordinates = true, .blueScale = 300},
        {.redScale = 100, .blueScale = 100},
    };
    for (Settings settings : cases) {
        TestMap map;
        map.perChannel = settings.perChannelCoordinates;
        settings.centerX = 470;
        settings.centerY = 520;
        settings.transparentFill = true;
        settings.coordinateMap = &map;
        const CDIBPtr expected = PaintPicture<Rgba64>(kSize, [&](int x, int y) {
            std::array<int, 3> read = {};
            for (int channel = 0; channel < 3; ++channel) {
                const Position p = PlainPosition(settings, kSize, map, {x, y}, channel);
                // One channel without a source pixel makes the whole pixel fill, which is
                // transparent black here.
                if (p.x < 0 || p.x >= kSize.width || p.y < 0 || p.y >= kSize.height)
                    return Rgba64::Pixel{};
                read[channel] = address(p.x, p.y);
            }
            return MakePixel<Rgba64>(read[0], read[1], read[2]);
        });
        EXPECT_TRUE(SamePicture(Correct(source, settings), expected)) << "amount " << settings.amount;
    }
}

TEST(Lens, CubicFollowsTheGrowingRootForAsLongAsThereIsOne)
{
    // The cubic is u + k u³. With k at -0.5 it grows up to u = 0.816, where it reaches 0.544, so
    // 0.8 is still found, while 0.55 has no root on that branch and gives a negative number.
    for (const double k : {0.3, -0.5}) {
        for (const double u : {0.0, 0.1, 0.5, 0.8})
            EXPECT_NEAR(SolveLensCubic(k, u + k * u * u * u), u, 1e-9);
    }
    EXPECT_LT(SolveLensCubic(-0.5, 0.55), 0);
}

TEST(Lens, ZoomAloneIsACopyAndGreyHasNoChannelsToMove)
{
    const CDIBPtr colour = NoisePicture(PF_BGR24, {9, 7});
    EXPECT_TRUE(SamePicture(Correct(colour, {.mode = Fisheye, .zoom = 50}), colour));

    TestMap map;
    map.perChannel = true;
    // The map would move pixels, so an unchanged result shows that it is left out once Prepare has
    // refused.
    map.serves = false;
    const CDIBPtr grey = NoisePicture(PF_GREY8, {9, 7});
    const Settings settings = {.useCoordinateMap = true,
                               .perChannelCoordinates = true,
                               .blueScale = 9000,
                               .fringeStrength = 90,
                               .coordinateMap = &map};
    EXPECT_TRUE(SamePicture(Correct(grey, settings), grey));
    EXPECT_FALSE(map.perChannel);
    EXPECT_EQ(map.canvas, grey->GetSize());
}

TEST(Lens, RoundsSamplesDownAndFillsWhereThereIsNoPosition)
{
    TestMap map;
    map.place = [](double x, double y, int) {
        return Position{x == 0 ? std::nan("") : x == 1 ? 1e30 : x + 0.5, y};
    };
    const CDIBPtr ramp = PaintPicture<Grey8>({12, 1}, [](int x, int) { return x; });
    Settings settings = {.blendEdgesWithFill = true,
                         .fillColor = {0x636363},
                         .interpolation = Bicubic,
                         .useCoordinateMap = true,
                         .coordinateMap = &map};
    const std::vector<std::uint8_t> row = BytesOf(Correct(ramp, settings));
    // Column 3 reads 3.5 on the ramp and gives 3, where rounding to the nearest even number would
    // give 4. The fill 0x63 is 99.
    EXPECT_EQ(std::vector(row.begin(), row.begin() + 6), (std::vector<std::uint8_t>{99, 99, 2, 3, 4, 5}));

    settings.zoom = 0;
    EXPECT_TRUE(SamePicture(Correct(ramp, settings), FlatPicture<Grey8>({12, 1}, 99)));
}

TEST(Lens, WeighsInQuartersOnlyWithoutAlphaAndWithoutChannelPositions)
{
    TestMap map;
    map.place = [](double x, double y, int) { return Position{x + 0.335, y}; };
    const auto firstBlue = [&]<class Layout>(Layout, bool perChannel) {
        map.perChannel = perChannel;
        const CDIBPtr step =
            PaintPicture<Layout>({2, 1}, [](int x, int) { return MakePixel<Layout>(0, 0, 250 * x); });
        const Settings settings = {.interpolation = Bilinear,
                                   .useCoordinateMap = true,
                                   .perChannelCoordinates = perChannel,
                                   .coordinateMap = &map};
        return PixelAt<Layout>(Correct(step, settings), 0, 0).b;
    };
    // 250 × 0.335 is 83.75, cut to 83; with the weight cut to a quarter it is 62.5, cut to 62.
    EXPECT_EQ(firstBlue(Bgr24{}, false), 62);
    EXPECT_EQ(firstBlue(Bgr24{}, true), 83);
    EXPECT_EQ(firstBlue(Bgra32{}, false), 83);
}

TEST(Lens, CountsItsRowsAndUsesADestinationUnlessItOnlyCopies)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {4, 3});
    CDistortionCorrectionParams params({.amount = 20});
    params.destination = NewDIBLike(source, source->GetSize());
    ProgressLog log;
    params.progress = log.Listen();
    EXPECT_EQ(Apply<CDistortionCorrection>(source, params), params.destination);
    EXPECT_EQ(log.calls, (std::vector<ProgressLog::Call>{{1, 3}, {2, 3}, {3, 3}}));

    params.amount = 0;
    const CDIBPtr copy = Apply<CDistortionCorrection>(source, params);
    EXPECT_NE(copy, params.destination);
    EXPECT_TRUE(SamePicture(copy, source));
}

TEST(Lens, ClampsAllChannelsWhenOneStrays)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {20, 1});
    const CDIBPtr result =
        Correct(source, {.clampToOutputPosition = true, .redScale = 6250, .blueScale = 12500});
    const auto at = [&](int x) { return PixelAt<Bgr24>(source, x, 0); };
    // Blue is scaled by 2 and red by 0.5 about column 0, so pixel 7 reads blue at 14 and red at
    // 3.5, cut to 3. For pixel 11 blue would come from 22, past the 20 columns, so all three
    // channels stay at 11.
    EXPECT_EQ(PixelAt<Bgr24>(result, 7, 0), (Bgr24::Pixel{at(14).b, at(7).g, at(3).r}));
    EXPECT_EQ(PixelAt<Bgr24>(result, 11, 0), at(11));
}

constexpr Bgr24::Pixel kPurple = {100, 20, 84}; // Its hue is 0.8.

/// A colour beside white, with the edge between columns 11 and 12.
template <class Layout>
CDIBPtr BesideWhite(typename Layout::Pixel colour, Size size = {16, 9})
{
    const auto white = MakePixel<Layout>(Layout::kMax, Layout::kMax, Layout::kMax);
    return PaintPicture<Layout>(size, [=](int x, int) { return x < 12 ? colour : white; });
}

constexpr Settings kDefringe = {.fringeStrength = 100, .fringeRadius = 1, .fringeHue = 50};

TEST(Fringes, LoseTheirColourOnlyNearAnEdgeAndNearTheHue)
{
    const CDIBPtr result = Correct(BesideWhite<Bgr24>(kPurple), kDefringe);
    // Full strength sets the channels to the middle of the largest and the smallest, (100 + 20) /
    // 2.
    EXPECT_EQ(PixelAt<Bgr24>(result, 11, 4), (Bgr24::Pixel{60, 60, 60}));
    EXPECT_EQ(PixelAt<Bgr24>(result, 4, 4), kPurple);
    EXPECT_EQ(PixelAt<Bgra32>(Correct(BesideWhite<Bgra32>({100, 20, 84, 7}), kDefringe), 11, 4),
              (Bgra32::Pixel{60, 60, 60, 7}));
    EXPECT_EQ(PixelAt<Rgba64>(Correct(BesideWhite<Rgba64>({21504, 5120, 25600, 7}), kDefringe), 11, 4),
              (Rgba64::Pixel{15360, 15360, 15360, 7}));

    const CDIBPtr cyan = BesideWhite<Bgr24>({100, 100, 20});
    EXPECT_TRUE(SamePicture(Correct(cyan, kDefringe), cyan));
    const CDIBPtr red = BesideWhite<Bgr24>({20, 30, 100});
    EXPECT_TRUE(SamePicture(Correct(red, {.fringeStrength = 100, .fringeHue = 100}), red));
}

TEST(Fringes, FadeByStrengthAndEightTimesAsFastWithChannelBalance)
{
    // The blurred edge is 182 here, and 2 × 182 × 0.1 / 256 takes 14 % of the saturation.
    const CDIBPtr source = BesideWhite<Bgr24>(kPurple);
    Settings settings = {.fringeStrength = 1, .fringeHue = 50};
    // The channels keep 85.8 % of their distance from 60: 100 gives 94.3, 20 gives 25.7 and 84
    // gives 80.6.
    EXPECT_EQ(PixelAt<Bgr24>(Correct(source, settings), 11, 4), (Bgr24::Pixel{94, 26, 81}));
    settings.fringeUseChannelBalance = true;
    EXPECT_EQ(PixelAt<Bgr24>(Correct(source, settings), 11, 4), (Bgr24::Pixel{60, 60, 60}));
}

TEST(Fringes, ReachAsFarAsTheRadiusAtTheScaleOfTheSource)
{
    const auto corrected = [](int radius, float scale) {
        CDistortionCorrectionParams params({.fringeStrength = 100, .fringeRadius = radius, .fringeHue = 50});
        params.scale = scale;
        return Apply<CDistortionCorrection>(BesideWhite<Bgr24>(kPurple), params);
    };
    EXPECT_NE(PixelAt<Bgr24>(corrected(8, 1), 8, 4), kPurple);
    // The radius shrinks with the scale: 8 at 0.125 reaches 1 pixel, too little for column 8 when
    // the edge follows column 11.
    EXPECT_EQ(PixelAt<Bgr24>(corrected(8, 0.125F), 8, 4), kPurple);
    EXPECT_TRUE(SamePicture(corrected(8, 0.5F), corrected(4, 1)));
}

TEST(Fringes, KeepGreenUnderChannelBalanceAndLeavePixelsThatHaveNoRatios)
{
    Settings settings = kDefringe;
    settings.fringeUseChannelBalance = true;
    const auto corrected = [&](Rgba64::Pixel colour, ChannelBalance balance) {
        // This points at the lambda's own parameter, so it has to be cleared before the lambda
        // returns.
        settings.channelBalance = &balance;
        const CDIBPtr result = Correct(BesideWhite<Rgba64>(colour), settings);
        settings.channelBalance = nullptr;
        return PixelAt<Rgba64>(result, 11, 4);
    };
    // Green stays, and the others are set so that sample times balance is equal: 2048 × 1 for red,
    // 1024 × 2 for blue.
    EXPECT_EQ(corrected({7168, 2048, 4096, 5}, {1, 1, 2}), (Rgba64::Pixel{2048, 2048, 1024, 5}));
    EXPECT_EQ(corrected({7168, 0, 4096, 5}, {1, 1, 2}), (Rgba64::Pixel{7168, 0, 4096, 5}));
    EXPECT_EQ(corrected({7168, 2048, 4096, 5}, {1, NAN, 2}), (Rgba64::Pixel{7168, 2048, 4096, 5}));
    EXPECT_FALSE(Correct(BesideWhite<Rgba64>({}), settings));

    // To balance green, red would have to be twice white.
    settings.fringeHue = 0;
    // 16384 / 0.125 is 131072, which is held at 65535.
    EXPECT_EQ(corrected({32768, 16384, 20480, 5}, {0.125, 1, 1}).r, 65535);
}

TEST(Fringes, ReuseTheEdgesUntilTheKeyOrTheSizeChanges)
{
    CDistortionCorrectionParams params(kDefringe);
    params.hasCanvas = true;
    params.canvasSize = {40, 40};
    const auto secondRun = [&](Size size, void (*change)(Settings&)) {
        // Both runs need the same object, since it holds the edges. The second picture is flat and
        // has no edge of its own, so grey at column 11 means that the first run's edges were used
        // again.
        CDistortionCorrection filter;
        EXPECT_TRUE(filter.Run(BesideWhite<Bgr24>(kPurple), &params));
        CDistortionCorrectionParams again = params;
        change(again);
        return PixelAt<Bgr24>(filter.Run(FlatPicture<Bgr24>(size, kPurple), &again), 11, 4);
    };
    // The samples are not part of the key: with the same size and settings, a different picture
    // still gets the old edges.
    EXPECT_EQ(secondRun({16, 9}, [](Settings&) {}), (Bgr24::Pixel{60, 60, 60}));
    EXPECT_EQ(secondRun({16, 9}, [](Settings& s) { ++s.canvasSize.width; }), kPurple);
    EXPECT_EQ(secondRun({16, 9}, [](Settings& s) { ++s.sourcePlacement.right; }), kPurple);
    EXPECT_EQ(secondRun({16, 9}, [](Settings& s) { ++s.fringeRadius; }), kPurple);
    EXPECT_EQ(secondRun({30, 20}, [](Settings&) {}), kPurple);
}

} // namespace
