/*
 * Runs the swirl, bulge, shear, ripple and radial wave filters, many of them over pictures in
 * which a pixel holds its own address, so that a result pixel tells which source pixel was read
 * for it. Many checks go through Distort, which wraps plain settings in parameters and calls
 * Apply; the tests of progress, cancelling and destinations build the parameters themselves. One
 * helper compares Apply under three threads with a direct call of RunBasic and expects the same
 * picture from both.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/geometry/CBulge.h"
#include "Common/PImage/filters/geometry/CRadialWaves.h"
#include "Common/PImage/filters/geometry/CRipple.h"
#include "Common/PImage/filters/geometry/CShear.h"
#include "Common/PImage/filters/geometry/CSwirl.h"
#include "tests/Common/PImage/filters/geometry/Addresses.h"

namespace {

using enum InterpolationMode;

// Both sides stay below 254, so columns and rows fit in a byte and neither can be mistaken for the
// fill's 0xFF, 0xFE.
constexpr Size kSize = {100, 60};

template <class Filter, class Settings>
CDIBPtr Distort(const Settings& settings, const CDIBPtr& source = AddressPicture(kSize))
{
    return Apply<Filter>(source, FilterParams<Settings>(settings));
}

TEST(Swirl, TurnsTheDiscAndLeavesTheRest)
{
    // The centre, in thousandths of the size, is (40, 30). The offset (10, 0) becomes (1, 10), a
    // turn of about 84 degrees, and (-10, -18) becomes (13, -16), about 68: the length is kept and
    // the turn fades outwards.
    const CDIBPtr clockwise = Distort<CSwirl>(SwirlSettings{400, 500, 400, 100, 0, true, true});
    EXPECT_EQ(AddressAt(clockwise, 50, 30), (Point{41, 40}));
    EXPECT_EQ(AddressAt(clockwise, 30, 12), (Point{53, 14}));
    EXPECT_EQ(AddressAt(clockwise, 95, 30), (Point{95, 30}));

    const CDIBPtr anticlockwise = Distort<CSwirl>(SwirlSettings{400, 500, 400, -300, 3, true, true});
    EXPECT_EQ(AddressAt(anticlockwise, 30, 12), (Point{21, 37}));

    // With the last flag off, the column still goes from 30 to 53 but the row stays 12.
    const CDIBPtr sideways = Distort<CSwirl>(SwirlSettings{400, 500, 400, 100, 1, true, false});
    EXPECT_EQ(AddressAt(sideways, 30, 12), (Point{53, 12}));
}

TEST(Swirl, FillsOrClampsWhatStraysAndReportsEachRow)
{
    // About the first pixel, (10, 10) is turned by nearly half a turn and leaves on both axes.
    CSwirlParams params({0, 0, 1000, 200, 1, true, true, false, kFill});
    EXPECT_EQ(AddressAt(Apply<CSwirl>(AddressPicture(kSize), params), 10, 10), kFilled);
    params.clampToOutputPosition = true;
    EXPECT_EQ(AddressAt(Apply<CSwirl>(AddressPicture(kSize), params), 10, 10), (Point{10, 10}));

    ProgressLog log;
    params.progress = log.Listen();
    EXPECT_TRUE(CSwirl().RunBasic(AddressPicture({4, 3}), &params));
    EXPECT_EQ(log.calls, (std::vector<ProgressLog::Call>{{0, 3}, {1, 3}, {2, 3}}));
}

TEST(Bulge, MagnifiesOrPinchesAndFillsOrClampsWhatStrays)
{
    // The centre lies at column 40.5 and row 30. Magnifying reads nearer to it, so the offset
    // (14.5, 5) shrinks to (8.5, 2); pinching reads farther out, at (21.5, 7).
    const CDIBPtr bulged = Distort<CBulge>(BulgeSettings{405, 500, 400, 200, true, true});
    EXPECT_EQ(AddressAt(bulged, 55, 35), (Point{49, 32}));
    EXPECT_EQ(AddressAt(bulged, 20, 10), (Point{25, 15}));

    const CDIBPtr pinched = Distort<CBulge>(BulgeSettings{405, 500, 400, -200, true, true, false, kFill});
    EXPECT_EQ(AddressAt(pinched, 55, 35), (Point{62, 37}));
    EXPECT_EQ(AddressAt(pinched, 45, 58), kFilled);
    // Only the row strays here, so it falls back to 58 while the column still moves from 45 to 46.
    const CDIBPtr clamped = Distort<CBulge>(BulgeSettings{405, 500, 400, -200, true, true, true});
    EXPECT_EQ(AddressAt(clamped, 45, 58), (Point{46, 58}));
}

TEST(Shear, SlidesRowsOrColumnsAboutTheFixedLine)
{
    const CDIBPtr rows = Distort<CShear>(ShearSettings{110, 0, false, Nearest, kFill});
    EXPECT_EQ(AddressAt(rows, 7, 30), (Point{7, 30}));
    EXPECT_EQ(AddressAt(rows, 7, 50), (Point{13, 50}));
    EXPECT_EQ(AddressAt(rows, 7, 5), kFilled);
    EXPECT_EQ(AddressAt(Distort<CShear>(ShearSettings{110, -500, true}), 20, 5), (Point{20, 11}));

    // The second row is read 0.33 to the right: with exact weights, not quarters.
    const CDIBPtr step =
        PaintPicture<Bgr24>({2, 2}, [](int x, int) { return MakePixel<Bgr24>(0, 0, 250 * x); });
    EXPECT_EQ(PixelAt<Bgr24>(Distort<CShear>(ShearSettings{110, -500, false, Bilinear}, step), 0, 1).b, 82);
}

TEST(Ripple, MovesAndShadesByTheDistance)
{
    const CDIBPtr rippled = Distort<CRipple>(RippleSettings{400, 500, 30, 500, 50, true, true});
    // The pixel is read from (53, 34), then 12 is added to blue, green and red alike; the next one
    // is darkened by 18.
    EXPECT_EQ(PixelAt<Bgr24>(rippled, 55, 35), (Bgr24::Pixel{53 + 12, 34 + 12, 100 + 12}));
    EXPECT_EQ(PixelAt<Bgr24>(rippled, 97, 50), (Bgr24::Pixel{99 - 18, 51 - 18, 100 - 18}));
    EXPECT_EQ(PixelAt<Bgr24>(rippled, 40, 30), (Bgr24::Pixel{40, 30, 100}));

    // Settings out of range act as the nearest allowed ones: 2000 as 1000, -1 as 0, the two zeros
    // as 1 and 900 as 100.
    EXPECT_TRUE(SamePicture(Distort<CRipple>(RippleSettings{2000, -1, 0, 0, 900, true, true}),
                            Distort<CRipple>(RippleSettings{1000, 0, 1, 1, 100, true, true})));
}

TEST(RadialWaves, MoveAndShadeByTheAngleButLeaveAlphaAndTheFill)
{
    // Alpha holds the column as blue does, so it still shows the column read after shading has
    // changed blue.
    const CDIBPtr source =
        PaintPicture<Bgra32>(kSize, [](int x, int y) { return MakePixel<Bgra32>(220, y, x, x); });
    const CDIBPtr bent = Distort<CRadialWaves>(
        RadialWavesSettings{400, 500, 2000, 496, 200, true, true, false, kFill}, source);
    // Green would fall below 0 and stops there; in the next check red, 220 + 55, stops at 255.
    EXPECT_EQ(PixelAt<Bgra32>(bent, 70, 42), (Bgra32::Pixel{76 - 55, 0, 220 - 55, 76}));
    EXPECT_EQ(PixelAt<Bgra32>(bent, 70, 18), (Bgra32::Pixel{64 + 55, 20 + 55, 255, 64}));
    EXPECT_EQ(PixelAt<Bgra32>(bent, 98, 50), (Bgra32::Pixel{0xFF, 0xFE, 1, 255}));
}

TEST(Distortions, ThatMoveNothingReturnTheSource)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {33, 21});
    const CDIBPtr results[] = {
        Distort<CSwirl>(SwirlSettings{500, 500, 900, 0, 1, true, true}, source),
        Distort<CSwirl>(SwirlSettings{500, 500, 0, 90, 1, true, true}, source),
        Distort<CBulge>(BulgeSettings{500, 500, 900, 0, true, true, false, {}, Bicubic}, source),
        Distort<CBulge>(BulgeSettings{500, 500, 900, 90, false, false, false, {}, Bilinear}, source),
        Distort<CShear>(ShearSettings{0, 0, false, Bicubic}, source),
        Distort<CRipple>(RippleSettings{500, 500, 50, 50, -5}, source),
        Distort<CRadialWaves>(RadialWavesSettings{500, 500, 900, 500, 90, true, true}, source),
    };
    for (const CDIBPtr& result : results)
        EXPECT_TRUE(SamePicture(result, source)) << &result - results;
}

template <class Filter, class Settings>
void ExpectBandsToMatchOnePass(const Settings& settings)
{
    const KRTCore::ThreadCountScope threads(3);
    const CDIBPtr source = NoisePicture(PF_BGR24, kSize);
    const FilterParams<Settings> params(settings);
    EXPECT_TRUE(SamePicture(Apply<Filter>(source, params), Filter().RunBasic(source, &params)));
    EXPECT_FALSE(Filter().RunBasic(NoisePicture(PF_BGRA32, kSize), &params));
}

TEST(Distortions, GiveTheSamePictureInBands)
{
    ExpectBandsToMatchOnePass<CSwirl>(SwirlSettings{400, 500, 400, 100, 2, true, true});
    ExpectBandsToMatchOnePass<CBulge>(BulgeSettings{400, 500, 400, 100, true, true, false, {}, Bicubic});
    ExpectBandsToMatchOnePass<CShear>(ShearSettings{100, 0, true, Bilinear});
}

TEST(Ripple, ReportsEachRowAndRefusesADestinationThatIsTooSmall)
{
    CRippleParams params;
    // Calls are counted from 0, so the second one cancels: row 2 is not reported and there is no
    // result.
    ProgressLog log = {.cancelAtCall = 1};
    params.progress = log.Listen();
    EXPECT_FALSE(Apply<CRipple>(AddressPicture({4, 3}), params));
    EXPECT_EQ(log.calls, (std::vector<ProgressLog::Call>{{0, 3}, {1, 3}}));

    params.progress = {};
    params.destination = NewDIB({4, 2}, PF_BGR24);
    EXPECT_FALSE(Apply<CRipple>(AddressPicture({4, 3}), params));
}

} // namespace
