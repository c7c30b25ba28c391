/*
 * Checks the rotation and perspective filters on small generated pictures. In an address picture,
 * AddressAt tells which source pixel arrived at a place in the result, or kFilled where none did,
 * so the geometry is tested point by point; counted alphas show how outlines blend into the fill.
 * Rotate and MoveCorners wrap settings into parameters and run the filter, which answers a failure
 * or a cancelled run with null. Pixel positions and addresses count rows from the bottom, while
 * rectangles and corners count from the top.
 */
#include "Common/PImage/filters/geometry/CFreeAngleRotate.h"
#include "Common/PImage/filters/geometry/CPerspectiveCorrection.h"
#include "tests/Common/PImage/filters/geometry/Addresses.h"

#include <cmath>

namespace {

using enum InterpolationMode;
using Calls = std::vector<ProgressLog::Call>;

CDIBPtr Rotate(const CDIBPtr& source, const FreeAngleRotateSettings& settings)
{
    return Apply<CFreeAngleRotate>(source, CFreeAngleRotateParams(settings));
}

/// On a reference of 100 × 50.
CDIBPtr MoveCorners(const CDIBPtr& source, const Quadrilateral& corners,
                    PerspectiveCorrectionSettings settings = {})
{
    // Corners, fill and reference set here replace whatever the caller put into the settings. The
    // settings hold a mere pointer to the corners, so these have to outlive the filter's run.
    settings.corners = &corners;
    settings.fillColor = kFill;
    // The reference starts at (5, 7) while kUnmoved starts at (0, 0) and still has to give the
    // identity: where the reference lies does not shift the corners.
    settings.referenceRect = {5, 7, 105, 57};
    return Apply<CPerspectiveCorrection>(source, CPerspectiveCorrectionParams(settings));
}

constexpr Quadrilateral kUnmoved = {{{0, 0}, {100, 0}, {100, 50}, {0, 50}}};
// Clockwise from the top left, like kUnmoved: the top edge shrinks to 50 and sinks by 10, the
// bottom edge shrinks to 95.
constexpr Quadrilateral kKeystone = {{{20, 10}, {70, 10}, {95, 50}, {0, 50}}};

/// How many pixels of a 32-bit picture have an alpha from `least` to `most`.
int CountAlphas(const CDIBPtr& picture, int least, int most)
{
    const std::vector<std::uint8_t> bytes = BytesOf(picture);
    int count = 0;
    // Alpha is the fourth byte of a pixel, and 32-bit rows need no padding, so steps of four stay
    // on it from row to row.
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4)
        count += bytes[alpha] >= least && bytes[alpha] <= most;
    return count;
}

TEST(Rotation, BoundsLoseNoPixelAtRightAngles)
{
    // Fractions are cut off: at 30 degrees the width is 86.6 + 25 = 111.6, so 111, and the height
    // 50 + 43.3 = 93.3, so 93. At right angles a rounding error just below a whole number would
    // therefore cost a pixel. An angle that is not a number gives an empty size.
    const std::pair<double, Size> cases[] = {{0, {100, 50}},    {30, {111, 93}},  {90, {50, 100}},
                                             {135, {106, 106}}, {-30, {111, 93}}, {200, {111, 81}},
                                             {180, {100, 50}},  {270, {50, 100}}, {std::nan(""), {}}};
    for (const auto& [angle, size] : cases)
        EXPECT_EQ(RotatedBounds(100, 50, angle), size) << angle;
    EXPECT_EQ(RotatedBounds(6000, 4000, 180), (Size{6000, 4000}));

    const CFreeAngleRotateParams onCanvas({.angleDegrees = 90, .hasCanvas = true, .canvasSize = {40, 20}});
    // Without an output rectangle the size follows the turned 10 × 6 source and not the canvas.
    EXPECT_EQ(CFreeAngleRotate().GetOutputSize(AddressPicture({10, 6}), &onCanvas), (Size{6, 10}));
}

TEST(Rotation, ByNothingReturnsTheSource)
{
    for (const PixelFormat format : kSampledFormats) {
        const CDIBPtr source = NoisePicture(format, {131, 9});
        for (const InterpolationMode interpolation : kInterpolations)
            EXPECT_TRUE(SamePicture(Rotate(source, {0, interpolation}), source));
    }
}

TEST(Rotation, TurnsClockwiseAboutTheCentre)
{
    // The box is 111 × 93, so its pixel (85, 46) is 29.5 to the right of the centre and 0.5 below it.
    const CDIBPtr turned = Rotate(AddressPicture({100, 50}), {30, Nearest, kFill});
    // Turning that offset back by 30 degrees gives 25.8 to the right and 14.3 above. From the
    // source's centre (50, 25), with rows counted upwards, this is (75.8, 39.3), and the nearest
    // pixel is (76, 39).
    EXPECT_EQ(AddressAt(turned, 85, 46), (Point{76, 39}));
    EXPECT_EQ(AddressAt(turned, 0, 0), kFilled);
}

TEST(Rotation, PlacesALayerInItsCanvasAndCutsOutAWindow)
{
    const CDIBPtr window = Rotate(AddressPicture({10, 6}), {.angleDegrees = 90,
                                                            .fillColor = kFill,
                                                            .hasCanvas = true,
                                                            .sourcePlacement = {4, 2, 14, 8},
                                                            .canvasSize = {40, 20},
                                                            .hasOutputRect = true,
                                                            .outputRect = {11, 3, 20, 15}});
    // What lay at the canvas's top left now lies at the top right, with its first column uppermost.
    ASSERT_EQ(window->GetSize(), (Size{9, 12}));
    EXPECT_EQ(AddressAt(window, 1, 11), (Point{0, 0}));
    EXPECT_EQ(AddressAt(window, 6, 2), (Point{9, 5}));
    EXPECT_EQ(AddressAt(window, 0, 11), kFilled);
    EXPECT_EQ(AddressAt(window, 6, 1), kFilled);
}

TEST(Rotation, FadesIntoTheFillOnlyForTheBicubicModeItself)
{
    const CDIBPtr source = FlatPicture<Bgra32>({20, 20}, {9, 9, 9, 255});
    const auto covered = [&](InterpolationMode interpolation) {
        return CountAlphas(Rotate(source, {30, interpolation, {}, true, true}), 1, 255);
    };
    // Bicubic mixes source and fill just outside the outline, which gives more pixels some alpha.
    // Mode 3 does not do so here, but does in the perspective filter.
    EXPECT_EQ(covered(Bilinear), covered(Nearest));
    EXPECT_EQ(covered(InterpolationMode{3}), covered(Nearest));
    EXPECT_GT(covered(Bicubic), covered(Nearest));
}

TEST(Rotation, FillsADestinationOfAnySizeCountsItsRowsAndCanBeCancelled)
{
    const CDIBPtr source = AddressPicture({4, 2});
    CFreeAngleRotateParams params({.fillColor = kFill});
    params.destination = NewDIB({5, 3}, PF_BGR24);
    ProgressLog log;
    params.progress = log.Listen();
    // The filter hands back the very destination it was given, not a copy.
    ASSERT_EQ(Apply<CFreeAngleRotate>(source, params), params.destination);
    EXPECT_EQ(AddressAt(params.destination, 3, 1), (Point{3, 1}));
    EXPECT_EQ(AddressAt(params.destination, 4, 2), kFilled);
    // The total is the destination's 3 rows, not the source's 2.
    EXPECT_EQ(log.calls, (Calls{{1, 3}, {2, 3}, {3, 3}}));

    // Assigning to the same log keeps the listener in `params` valid and empties the list of
    // calls. Calls count from 0, so the second one cancels.
    log = {.cancelAtCall = 1};
    EXPECT_FALSE(Apply<CFreeAngleRotate>(source, params));
}

TEST(Perspective, IdentityReturnsTheSource)
{
    for (const PixelFormat format : kSampledFormats) {
        const CDIBPtr source = NoisePicture(format, {100, 50});
        for (const InterpolationMode interpolation : kInterpolations)
            EXPECT_TRUE(SamePicture(MoveCorners(source, kUnmoved, {.interpolation = interpolation}), source));
    }
}

TEST(Perspective, MovesEachCornerToItsPoint)
{
    const CDIBPtr source = AddressPicture({100, 50});
    const CDIBPtr warped = MoveCorners(source, kKeystone);
    // Positions in the source are cut, not rounded: column 94 of the bottom row lies at 100 * 94 /
    // 95 = 98.9 and takes 98. Row 39, just below the top edge, maps to 47.7 and takes 47, because
    // the perspective squeezes the far rows. Column 19 there falls left of the source, and row 40
    // maps to 50, just past its last row.
    EXPECT_EQ(AddressAt(warped, 0, 0), (Point{0, 0}));
    EXPECT_EQ(AddressAt(warped, 94, 0), (Point{98, 0}));
    EXPECT_EQ(AddressAt(warped, 20, 39), (Point{0, 47}));
    EXPECT_EQ(AddressAt(warped, 70, 39), (Point{98, 47}));
    EXPECT_EQ(AddressAt(warped, 19, 39), kFilled);
    EXPECT_EQ(AddressAt(warped, 45, 40), kFilled);

    // Only the axis that strays keeps the pixel's own coordinate.
    const CDIBPtr clamped =
        MoveCorners(source, kKeystone, {.clampToOutputPosition = true, .outputSize = {120, 50}});
    // At (19, 39) the column strays and stays 19, while the row is still mapped to 47. At (110,
    // 45) both stray: the row stays 45, and 110 is limited to the last column, 99.
    EXPECT_EQ(AddressAt(clamped, 19, 39), (Point{19, 47}));
    EXPECT_EQ(AddressAt(clamped, 110, 45), (Point{99, 45}));
}

TEST(Perspective, FadesIntoTheFillForEveryBicubicModeUnlessItClamps)
{
    const CDIBPtr source = FlatPicture<Bgra32>({100, 50}, {9, 9, 9, 255});
    const auto warped = [&](InterpolationMode interpolation, bool clamps) {
        // MoveCorners replaces the null corners before the filter sees them.
        return MoveCorners(source, kKeystone, {nullptr, clamps, true, true, {}, interpolation});
    };
    const int covered = CountAlphas(warped(Nearest, false), 1, 255);
    EXPECT_EQ(CountAlphas(warped(Bilinear, false), 1, 255), covered);
    EXPECT_GT(CountAlphas(warped(InterpolationMode{3}, false), 1, 255), covered);
    // A clamped sample is always a source pixel, and these are all alike, so no fill can show.
    EXPECT_TRUE(SamePicture(warped(Bicubic, true), source));
}

TEST(Transforms, KeepTheOutlineOfAHoleHardWhenTheySkipTransparentTaps)
{
    // The hole is the block of columns 50 to 59 and rows 20 to 29.
    const CDIBPtr source = PaintPicture<Bgra32>({100, 50}, [](int x, int y) {
        return MakePixel<Bgra32>(9, 9, 9, x / 10 == 5 && y / 10 == 2 ? 0 : 255);
    });
    // With skipping, no alpha between 1 and 254 may occur, at the hole or at the outer border;
    // without it, some must.
    for (const bool skips : {false, true}) {
        for (const CDIBPtr& result :
             {Rotate(source, {.angleDegrees = 30, .interpolation = Bicubic, .skipTransparentTaps = skips}),
              MoveCorners(source, kKeystone, {.interpolation = Bicubic, .skipTransparentTaps = skips})})
            EXPECT_EQ(CountAlphas(result, 1, 254) == 0, skips);
    }
}

TEST(Perspective, SizesAndPlacesTheResult)
{
    const CDIBPtr source = AddressPicture({100, 50});
    // A size with a zero side counts as not set, and the source's size is used.
    EXPECT_EQ(MoveCorners(source, kUnmoved, {.outputSize = {30, 0}})->GetSize(), source->GetSize());
    // A smaller result is the top left part.
    EXPECT_EQ(AddressAt(MoveCorners(source, kUnmoved, {.outputSize = {30, 20}}), 0, 0), (Point{0, 30}));

    // With rectangles, the output rectangle sets the size and the 3 × 3 is ignored. The layer and
    // the output share one place, so nothing moves.
    const CDIBPtr layer = AddressPicture({10, 6});
    const Rect place = {40, 12, 50, 18};
    EXPECT_TRUE(SamePicture(
        MoveCorners(layer, kUnmoved,
                    {.outputSize = {3, 3}, .hasRects = true, .sourcePlacement = place, .outputRect = place}),
        layer));
}

TEST(Perspective, CopiesForAReflexCornerAndFailsWithoutAMapping)
{
    const CDIBPtr source = AddressPicture({100, 50});
    // The third corner lies inside the triangle of the other three. Such a shape is not warped
    // unless forced: the source comes back whole, even with another output size set.
    const Quadrilateral reflex = {{{0, 0}, {100, 0}, {30, 10}, {0, 50}}};
    EXPECT_TRUE(SamePicture(MoveCorners(source, reflex, {.outputSize = {3, 3}}), source));

    // The second and third corners are swapped, so two sides cross; this is warped without
    // forcing.
    const Quadrilateral crossed = {{{0, 0}, {100, 50}, {100, 0}, {0, 50}}};
    for (const CDIBPtr& warped :
         {MoveCorners(source, reflex, {.forceWarp = true}), MoveCorners(source, crossed)}) {
        ASSERT_TRUE(warped);
        EXPECT_FALSE(SamePicture(warped, source));
    }

    // The first three corners lie on one line, as 7 / 30 = 21 / 90, so no perspective mapping
    // exists, forced or not. The next two calls lack a reference and corners.
    EXPECT_FALSE(MoveCorners(source, {{{0, 0}, {30, 7}, {90, 21}, {0, 50}}}, {.forceWarp = true}));
    EXPECT_FALSE(Apply<CPerspectiveCorrection>(source, CPerspectiveCorrectionParams({.corners = &kUnmoved})));
    EXPECT_FALSE(
        Apply<CPerspectiveCorrection>(source, CPerspectiveCorrectionParams({.referenceRect = {0, 0, 9, 9}})));
}

TEST(Perspective, ReportsPercentOfItsRange)
{
    CPerspectiveCorrectionParams params({.corners = &kUnmoved, .referenceRect = {0, 0, 100, 50}});
    ProgressLog log;
    params.progress = log.Listen(0.5, 1.0);
    EXPECT_TRUE(Apply<CPerspectiveCorrection>(AddressPicture({4, 4}), params));
    // Four rows share the upper half of the range: 50 + 12.5 = 62.5 is reported as 63, and 87.5 as
    // 88.
    EXPECT_EQ(log.calls, (Calls{{63, 100}, {75, 100}, {88, 100}, {100, 100}}));
}

} // namespace
