/*
 * Checks the unsharp mask in layers: first the gain rule on single samples, then whole pictures
 * against reference versions, then the parts that vary the effect across a picture. These parts
 * are the selective area, the selective masks and the edge mask, each with its own placement in a
 * larger working picture. Several tests keep one filter object over many runs, because its caches
 * are what they examine, and read from the reported percentages which stages ran. Settings hold a
 * plain pointer to the CDevelopParams, so a test keeps that object alive and changes it in place
 * between runs.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/Alpha.h"
#include "Common/PImage/filters/resample/CCrop.h"
#include "Common/PImage/filters/resample/CResample.h"
#include "Common/PImage/filters/sharpen/CUnsharpMask.h"
#include "Common/PImage/filters/sharpen/GainRule.h"
#include "develop/settings/CDevelopParams.h"
#include "tests/Common/PImage/filters/sharpen/UnsharpReference.h"
#include "tests/support/Checks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Size kSize = {45, 32};

/// A photograph, with random alpha where it has any.
CDIBPtr Photo(PixelFormat format, Size size = kSize)
{
    CDIBPtr photo = PhotoPicture(format, size);
    // The copy must succeed exactly for the formats with alpha, which also confirms that the
    // photograph got its random values.
    EXPECT_EQ(CopyAlphaChannel(NoisePicture(format, size), photo), HasAlpha(format));
    return photo;
}

CDIBPtr Sharpen(const CDIBPtr& source, const UnsharpMaskSettings& settings)
{
    return Apply<CUnsharpMask>(source, CUnsharpMaskParams(settings));
}

CUnsharpMaskParams InPlace(const UnsharpMaskSettings& settings)
{
    CUnsharpMaskParams params(settings);
    params.inPlace = true;
    return params;
}

CDIBPtr Cropped(const CDIBPtr& picture, const Rect& rect)
{
    return Apply<CCrop>(picture, CCropParams({.cropRect = rect}));
}

/// The percentages that a run reports, of which there are none for the stages that it finds in its caches.
std::vector<int> PercentsOfRun(CUnsharpMask& filter, const CDIBPtr& source,
                               const UnsharpMaskSettings& settings)
{
    // The filter comes by reference, so its caches last from one call to the next. A stage that is
    // skipped leaves a gap in the list, and the first entry tells where the work began.
    ProgressLog log;
    CUnsharpMaskParams params(settings);
    params.progress = log.Listen();
    EXPECT_TRUE(filter.Run(source, &params));
    std::vector<int> percents;
    for (const auto& [done, total] : log.calls)
        percents.push_back(done * 100 / total);
    return percents;
}

// An element needs both enabled and active to count. Callers use the returned reference at once,
// before another element joins the group.
SelectiveAdjustment& AddMask(CDevelopParams& develop, int group, const CDIBPtr& mask, int localAmount)
{
    develop.Group(group).enabled = true;
    SelectiveAdjustment& element = develop.Group(group).elements.emplace_back();
    element.enabled = element.active = true;
    element.mask = mask;
    element.localAmount = localAmount;
    return element;
}

CDevelopParams LimitedTo(const Rect& area)
{
    CDevelopParams develop;
    develop.Group(4).enabled = true;
    develop.Group(4).selectiveArea = area;
    return develop;
}

/// Beyond the mask, its last row and column go on.
double CoverageAt(const CDIBPtr& mask, int x, int y)
{
    // Only y needs a lower bound, as callers ask for the row above and so pass -1 for row 0, while
    // their columns start at 0 or more.
    return PixelAt<Grey8>(mask, std::min(x, mask->GetWidth() - 1), std::clamp(y, 0, mask->GetHeight() - 1)) /
           255.0;
}

TEST(GainRule, GivesTheWorkedValues)
{
    struct Case {
        UnsharpMaskSettings settings;
        std::uint8_t luma, blurred, expected;
    };
    // With an amount of 100 and a threshold of 10, a difference of -10 counts in full and gives
    // 90, while -5 counts by half and gives 97. The cases with a falloff of 0 and 100 have
    // differences of 14 and 106, one short of the band ends 15 and 107 checked below, and still
    // gain 2.
    const Case cases[] = {
        {{}, 100, 110, 84},
        {{}, 100, 100, 100},
        {{}, 100, 50, 102},
        {{}, 100, 49, 100},
        {{}, 250, 230, 255},
        {{.falloff = 0}, 100, 86, 102},
        {{.falloff = 100}, 200, 94, 202},
        {{.amount = 100, .threshold = 10}, 100, 110, 90},
        {{.amount = 100, .threshold = 10}, 100, 105, 97},
        {{.amount = -100, .threshold = 10}, 100, 110, 110},
        // Divisors without a value: of no amount, too large, and rounded to nothing.
        {{.amount = 0, .threshold = 10}, 100, 105, 100},
        {{.amount = 0, .threshold = 10}, 100, 120, 100},
        {{.threshold = INT_MAX}, 100, 120, 100},
        {{.amount = INT_MAX, .threshold = 10}, 100, 105, 100},
    };
    for (const Case& c : cases) {
        std::uint8_t out = 0;
        sharpen::UniformGain<std::uint8_t>(c.settings).SharpenRow(&c.luma, &c.blurred, &out, 1);
        // The loop variable refers into the array, so the subtraction gives the index of the case.
        EXPECT_EQ(out, c.expected) << "case " << &c - cases;
    }

    // The fade band that the falloff gives, in 8-bit and 16-bit samples.
    const struct {
        int falloff, narrow, wide;
    } bands[] = {{0, 15, 4095}, {50, 51, 13270}, {100, 107, 27688}};
    for (const auto& [falloff, narrow, wide] : bands) {
        EXPECT_EQ(sharpen::GainCurve({.falloff = falloff}, 255).BandEnd(), narrow) << falloff;
        EXPECT_EQ(sharpen::GainCurve({.falloff = falloff}, 65535).BandEnd(), wide) << falloff;
    }

    // The difference of 6000 at 500,000,000 percent comes to 30 billion before any threshold or
    // fade, and must end at the largest sample instead of wrapping round.
    const std::uint16_t luma = 30000, blurred = 24000;
    std::uint16_t out = 0;
    sharpen::UniformGain<std::uint16_t>({.amount = 500'000'000}).SharpenRow(&luma, &blurred, &out, 1);
    EXPECT_EQ(out, 65535) << "a correction beyond 32 bits";
}

TEST(UnsharpMask, MatchesTheReferenceInEveryFormatAndInPlace)
{
    const UnsharpMaskSettings cases[] = {{},
                                         {.amount = 77, .radius = 9.5F, .threshold = 6, .falloff = 13},
                                         {.amount = 500, .threshold = 255, .falloff = 100}};
    for (const PixelFormat format : CUnsharpMask::kTraits.formats) {
        for (const UnsharpMaskSettings& settings : cases) {
            SCOPED_TRACE(testing::Message() << "format " << format << ", amount " << settings.amount);
            // Made anew for each set of settings, because the in-place run overwrites it. For the
            // same reason the expected picture is computed first and the in-place run comes last.
            const CDIBPtr source = Photo(format);
            const CDIBPtr expected = ReferenceSharpen(source, settings);
            EXPECT_TRUE(SamePicture(Sharpen(source, settings), expected));
            EXPECT_TRUE(SamePicture(Sharpen(ChunkedCopy(source, 5), settings), expected));
            EXPECT_EQ(Apply<CUnsharpMask>(source, InPlace(settings)), source);
            EXPECT_TRUE(SamePicture(source, expected));
        }
    }
}

TEST(UnsharpMask, RefusesWhatItCannotProcess)
{
    const CUnsharpMaskParams params;
    const CCropParams foreign;
    CUnsharpMask filter;
    // A missing picture, parameters of another filter and a format that is not supported must each
    // end in a refusal. RunBasic is called directly here, while the negative radius goes through
    // the usual helper.
    EXPECT_FALSE(filter.RunBasic(nullptr, &params));
    EXPECT_FALSE(filter.RunBasic(Photo(PF_BGR24), &foreign));
    EXPECT_FALSE(filter.RunBasic(NoisePicture(PF_RGB555, kSize), &params));
    EXPECT_FALSE(Sharpen(Photo(PF_BGR24), {.radius = -1}));
}

TEST(UnsharpMask, ReusesPlanesAndBlurOnlyForTheSamePictureAndRadius)
{
    CUnsharpMask filter;
    const CDIBPtr photo = Photo(PF_BGR24);
    // A new amount leaves the stages below 40 percent valid, so the second run starts there. A new
    // radius sends the third back to 0.
    EXPECT_EQ(PercentsOfRun(filter, photo, {}).front(), 0);
    EXPECT_EQ(PercentsOfRun(filter, photo, {.amount = 50}).front(), 40);
    EXPECT_EQ(PercentsOfRun(filter, photo, {.radius = 5}).front(), 0);

    const CUnsharpMaskParams params;
    // Runs the shared filter, whose caches are warm from earlier pictures, and expects what a
    // computation from nothing gives.
    const auto expectFreshResult = [&](const CDIBPtr& source) {
        EXPECT_TRUE(SamePicture(filter.Run(source, &params), ReferenceSharpen(source, {})));
    };
    expectFreshResult(photo);
    // The sizes agree throughout and the first format also matches the photograph's, so size and
    // format do not suffice to recognise a picture.
    for (const PixelFormat format : {PF_BGR24, PF_GREY8, PF_BGRA32})
        expectFreshResult(NoisePicture(format, kSize));

    const CDIBPtr deep = Photo(PF_RGBA64);
    // The in-place run changes the pixels of a picture whose planes may be cached, though the
    // object stays the same. The next check, at the start of the second round or after the loop,
    // fails if those planes are used again. Both settings of allowFastPath have to pass this.
    for (const bool fast : {false, true}) {
        expectFreshResult(deep);
        const CUnsharpMaskParams inPlace = InPlace({.allowFastPath = fast});
        ASSERT_TRUE(filter.Run(deep, &inPlace));
    }
    expectFreshResult(deep);

    // Here the pixels change outside the filter, and caching is switched off before the same
    // object is run again.
    ASSERT_TRUE(deep->SetBits(NoisePicture(PF_RGBA64, kSize)));
    filter.EnableCaching(false);
    expectFreshResult(deep);
}

TEST(UnsharpMask, ReportsEachStageInItsFifthAndStopsAtAnyCall)
{
    const CDIBPtr photo = Photo(PF_BGR24, {3, 16});
    const UnsharpMaskSettings settings = {
        .edgeMaskStrength = 30, .edgeSourceSize = {3, 16}, .workingSize = {3, 16}};
    CUnsharpMask first;
    std::vector<int> percents = PercentsOfRun(first, photo, settings);
    // Counted before the list is thinned out, so that the loop below cancels at every single call.
    const int calls = static_cast<int>(percents.size());
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    // The second fifth is left out of the exact comparison, including both its ends. What remains
    // has 12, 52, 72 and 92, each 12 percent into its own fifth.
    std::erase_if(percents, [](int percent) { return percent >= 20 && percent <= 40; });
    EXPECT_EQ(percents, (std::vector{0, 12, 52, 72, 80, 92}));

    for (int call = 0; call < calls; ++call) {
        // A new filter for each call, as a warm cache would skip stages and shift the numbering of
        // the calls.
        CUnsharpMask filter;
        ProgressLog log = {.cancelAtCall = call};
        CUnsharpMaskParams params(settings);
        params.progress = log.Listen();
        EXPECT_FALSE(filter.Run(photo, &params)) << call;
        params.progress = {};
        // The same filter runs again after the cancelled run, so a plane or mask left half made in
        // its caches would spoil this result.
        EXPECT_TRUE(SamePicture(filter.Run(photo, &params), Sharpen(photo, settings))) << call;
    }
}

TEST(UnsharpFastPath, MatchesTheReferenceInPlaceOnAnyNumberOfThreads)
{
    // The radii stay below 16, at which the next test expects the ordinary path. One row for 16
    // threads leaves most of them without work.
    const std::pair<Size, float> cases[] = {
        {{1, 1}, 4.0F}, {{5, 40}, 15.9F}, {kSize, 1.9F}, {{521, 64}, 5.0F}};
    for (const auto& [size, radius] : cases) {
        const UnsharpMaskSettings settings = {.radius = radius, .threshold = 2, .allowFastPath = true};
        const CDIBPtr source = Photo(PF_RGBA64, size);
        const CDIBPtr expected = ReferenceFastSharpen(source, settings);
        for (const int threads : {1, 3, 16}) {
            SCOPED_TRACE(testing::Message() << "width " << size.width << ", threads " << threads);
            const KRTCore::ThreadCountScope scope(threads);
            EXPECT_TRUE(SamePicture(Sharpen(source, settings), expected));
            // The in-place run gets a clone, since the source has to serve all thread counts.
            EXPECT_TRUE(SamePicture(Apply<CUnsharpMask>(CloneDIB(source), InPlace(settings)), expected));
        }
    }
}

TEST(UnsharpFastPath, IsTakenOnlyUnderItsConditions)
{
    const CDIBPtr source = Photo(PF_RGBA64);
    const CDevelopParams develop;
    // Each entry breaks one condition: a falloff of 100, a radius of 16, or the mere presence of
    // develop settings. The ordinary path must then take over, so the ordinary reference applies.
    for (const UnsharpMaskSettings& settings : {UnsharpMaskSettings{.falloff = 100, .allowFastPath = true},
                                                {.radius = 16, .allowFastPath = true},
                                                {.allowFastPath = true, .develop = &develop}})
        EXPECT_TRUE(SamePicture(Sharpen(source, settings), ReferenceSharpen(source, settings)));

    const CDIBPtr grey = Photo(PF_GREY16);
    EXPECT_TRUE(SamePicture(Sharpen(grey, {.allowFastPath = true}), ReferenceSharpen(grey, {})));
    // These two are refused outright and do not fall back to the ordinary path.
    EXPECT_FALSE(Sharpen(source, {.radius = 0.5F, .allowFastPath = true}));
    EXPECT_FALSE(Sharpen(source, {.amount = 0, .allowFastPath = true}));
}

TEST(UnsharpFastPath, ReportsEveryHundredthRowAndCanBeCancelled)
{
    const CDIBPtr source = Photo(PF_RGBA64, {2, 256});
    CUnsharpMask filter;
    // Rows 0, 100 and 200 of 256 are 0, 7.8 and 15.6 of the 20 percent from 40 to 60, cut down to
    // 40, 47 and 55.
    EXPECT_EQ(PercentsOfRun(filter, source, {.allowFastPath = true}), (std::vector{40, 47, 55}));

    // Counting from 0, this is the last of the three calls, so even a late refusal must yield no
    // picture.
    ProgressLog log = {.cancelAtCall = 2};
    CUnsharpMaskParams params({.allowFastPath = true});
    params.progress = log.Listen();
    EXPECT_FALSE(filter.Run(source, &params));
}

TEST(UnsharpSelectiveArea, GivesThatPartOfTheWholeResultWithItsAlpha)
{
    const Rect part = {7, 3, 30, 21};
    for (const PixelFormat format : CUnsharpMask::kTraits.formats) {
        for (const int strength : {0, 20}) {
            SCOPED_TRACE(testing::Message() << "format " << format << ", edge mask " << strength);
            const CDIBPtr source = Photo(format);
            // The whole picture is sharpened first and cut afterwards. Pixels along the cut thus
            // include neighbours from outside the area, and the filter has to do the same.
            const CDIBPtr expected = Cropped(Sharpen(source, {.edgeMaskStrength = strength}), part);

            CDevelopParams develop = LimitedTo(part);
            UnsharpMaskSettings settings = {.edgeMaskStrength = strength, .develop = &develop};
            EXPECT_TRUE(SamePicture(Sharpen(source, settings), expected));

            // The same part again, now that the source itself starts at (100, 50) of a larger
            // picture: 107 - 100 = 7 and 53 - 50 = 3. Assigning to the object keeps the pointer in
            // the settings valid.
            develop = LimitedTo({107, 53, 130, 71});
            settings.sourceArea = {100, 50, 145, 82};
            EXPECT_TRUE(SamePicture(Sharpen(source, settings), expected));
        }
    }
}

TEST(UnsharpSelectiveArea, MustFitTheSource)
{
    const CDIBPtr source = Photo(PF_BGR24);
    CDevelopParams develop;
    const UnsharpMaskSettings settings = {.sourceArea = {100, 50, 145, 82}, .develop = &develop};
    // The first four overstep the left, top, right and bottom edge by one pixel each. The last has
    // a width and height that overflow an int when subtracted.
    for (const Rect& outside : {Rect{99, 50, 110, 60},
                                {100, 49, 110, 60},
                                {140, 50, 146, 60},
                                {100, 80, 110, 83},
                                {INT_MIN, INT_MIN, INT_MAX, INT_MAX}}) {
        develop = LimitedTo(outside);
        EXPECT_FALSE(Sharpen(source, settings)) << outside.left << ", " << outside.top;
    }

    // In place, and while the group is disabled, the result has the source's size and the area must cover it.
    develop = LimitedTo({100, 50, 110, 60});
    EXPECT_FALSE(Apply<CUnsharpMask>(source, InPlace(settings)));
    develop.Group(4).enabled = false;
    EXPECT_FALSE(Sharpen(source, settings));
    // This area contains the source completely, and with the group disabled the result is that of
    // plain sharpening at full size.
    develop.Group(4).selectiveArea = {0, 0, 500, 500};
    EXPECT_TRUE(SamePicture(Sharpen(source, settings), Sharpen(source, {})));
}

TEST(UnsharpSelectiveMasks, SetTheAmountOfEachPixel)
{
    const Size maskSize = {90, 70};
    const CDIBPtr first = NoisePicture(PF_GREY8, maskSize, 1);
    // Narrower than the first mask, so from column 40 on its last column has to be continued.
    const CDIBPtr second = NoisePicture(PF_GREY8, {40, 70}, 2);
    const CDIBPtr small = NoisePicture(PF_GREY8, {20, 9}, 3);
    CDevelopParams develop;
    AddMask(develop, 4, first, 400).secondMask = second;
    // This element and the next each lack one of the two flags. Their 999 would push most amounts
    // far off if either were counted.
    AddMask(develop, 4, first, 999).enabled = false;
    AddMask(develop, 5, first, 999).active = false;
    AddMask(develop, 6, small, -70);

    struct Placement {
        int workingWidth;
        Rect sourceArea, maskArea;
        double scale;
        Point origin;
    };
    // The scale is the mask's width of 90 over the working width: 90 / 180 = 0.5 and 90 / 36 =
    // 2.5. A working width of 0 goes with a scale of 1.
    const Placement placements[] = {
        {0, {}, {}, 1.0, {0, 0}},
        {180, {21, 10, 66, 42}, {}, 0.5, {10, 48}},
        {36, {21, 10, 66, 42}, {5, -4, 200, 60}, 2.5, {5, 9}},
    };
    for (const Placement& p : placements) {
        develop.Group(4).maskArea = p.maskArea;
        // Switched along with the placement, so that amounts are checked both with and without the
        // base of 200.
        develop.sharpening.enabled = p.scale != 1.0;
        const UnsharpMaskSettings settings = {.threshold = 4,
                                              .workingSize = {p.workingWidth, 1},
                                              .sourceArea = p.sourceArea,
                                              .develop = &develop};
        const auto amountAt = [&](int x, int y) {
            // Columns round to nearest with halves to even, but rows are cut down: at a scale of
            // 0.5, x = 3 adds 2 and y = 3 adds 1.
            const int column =
                std::min(p.origin.x + static_cast<int>(std::lrint(x * p.scale)), maskSize.width - 1);
            const int row = std::min(p.origin.y + static_cast<int>(y * p.scale), maskSize.height - 1);
            // The first mask and the small one are read one row above the second mask. Using the
            // same row for all three would not match the filter.
            const double sum = CoverageAt(first, column, row - 1) * 400 * CoverageAt(second, column, row) +
                               CoverageAt(small, column, row - 1) * -70;
            // The sum is cut to a whole number before it is tripled. With the base of 200,
            // coverages of 1, 0.5 and 0 give 200 + 3 * 200 = 800. Full coverage by the small mask
            // alone gives 200 - 210 = -10, which is raised to 1.
            return std::clamp((develop.sharpening.enabled ? 200 : 0) + 3 * static_cast<int>(sum), 1, 900);
        };
        for (const PixelFormat format : {PF_GREY8, PF_RGBA64}) {
            const CDIBPtr source = Photo(format);
            EXPECT_TRUE(SamePicture(Sharpen(source, settings), ReferenceSharpen(source, settings, amountAt)))
                << "format " << format << ", scale " << p.scale;
        }
    }

    // The size still fits, so the 1-bit format is what has to be refused.
    develop.Group(4).elements[0].secondMask = NoisePicture(PF_GREY1, maskSize);
    EXPECT_FALSE(Sharpen(Photo(PF_GREY8), {.develop = &develop}));
}

TEST(UnsharpSelectiveMasks, TintOnlyTheColoursOfEightBitColour)
{
    CDevelopParams develop;
    develop.Group(1).overlayColour = {0x0000FF};
    AddMask(develop, 4, FlatPicture<Grey8>({4, 2}, 0), 10);
    // The mask is one column narrower than the picture, so the fourth pixel repeats the third. The
    // element sits in group 5, yet the colour comes from group 1.
    AddMask(develop, 5, PictureOf<Grey8>(3, {0, 128, 255}), 0).overlay = true;
    const UnsharpMaskSettings shown = {.develop = &develop, .showSelectiveMask = true};

    // Sharpening leaves a flat picture alone, so any change is the tint. At full coverage about 59
    // percent of the colour is mixed in: 100 falls to 41, and the channel that the colour fills
    // rises to 41 + 150 = 191. The alpha of 7 must stay.
    const CDIBPtr flat = FlatPicture<Bgra32>({4, 1}, {100, 100, 100, 7});
    EXPECT_TRUE(SamePicture(
        Sharpen(flat, shown),
        PictureOf<Bgra32>(4, {{100, 100, 100, 7}, {71, 71, 146, 7}, {41, 41, 191, 7}, {41, 41, 191, 7}})));
    EXPECT_TRUE(SamePicture(Sharpen(flat, {.develop = &develop}), flat));
    // In these formats the request to show the mask must make no difference.
    for (const PixelFormat format : {PF_GREY8, PF_RGBA64})
        EXPECT_TRUE(
            SamePicture(Sharpen(Photo(format), shown), Sharpen(Photo(format), {.develop = &develop})));
}

TEST(UnsharpEdgeMask, MatchesTheReferenceForEdgeSourcesOfAnyDepth)
{
    const CDIBPtr edgeSources[] = {nullptr, Photo(PF_GREY8), Photo(PF_RGBA64),
                                   NoisePicture(PF_INDEXED4, kSize)};
    for (const PixelFormat format : CUnsharpMask::kTraits.formats) {
        const CDIBPtr source = Photo(format);
        const CDIBPtr sharpened = ReferenceSharpen(source, {});
        for (const CDIBPtr& edges : edgeSources) {
            SCOPED_TRACE(testing::Message()
                         << "format " << format << ", edge source " << &edges - edgeSources);
            UnsharpMaskSettings settings = {.edgeMaskStrength = 15, .edgeSource = edges};
            EXPECT_TRUE(SamePicture(
                Apply<CUnsharpMask>(source, InPlace(settings)),
                ReferenceMix(source, sharpened, ReferenceEdgeMask(edges ? edges : source), settings)));
            // When the mask is shown, it is measured on the source itself, whichever edge source
            // was given.
            settings.showEdgeMask = true;
            EXPECT_TRUE(SamePicture(Sharpen(source, settings),
                                    ReferenceMix(source, sharpened, ReferenceEdgeMask(source), settings)));
        }
    }
}

TEST(UnsharpEdgeMask, ShowsTheWorkedWeights)
{
    // Reads the centre pixel of a ramp, clear of the borders, where the shown mask equals the
    // weight.
    const auto shown = [](int slope, int strength) {
        const CDIBPtr ramp = PaintPicture<Grey8>({7, 3}, [=](int x, int) { return slope * x; });
        return PixelAt<Grey8>(Sharpen(ramp, {.showEdgeMask = true, .edgeMaskStrength = strength}), 3, 1);
    };
    // At strength 0 even a flat picture has full weight, and at 100 it has none. A slope of 16
    // gives level 128, or 8 per step, so a slope of 40 would reach 320 and stops at 255.
    EXPECT_EQ(shown(0, 0), 255);
    EXPECT_EQ(shown(0, 100), 0);
    EXPECT_EQ(shown(16, 100), 100); // A mask level of 128 weighs 0.392.
    EXPECT_EQ(shown(40, 100), 191); // 255 weighs 0.748.

    // With two rows, every pixel lies on the border. Even at strength 1 the border gets no
    // sharpening, so the picture comes back unchanged.
    const CDIBPtr allBorder = NoisePicture(PF_GREY8, {9, 2});
    EXPECT_TRUE(SamePicture(Sharpen(allBorder, {.edgeMaskStrength = 1}), allBorder));
}

TEST(UnsharpEdgeMask, IsScaledAndCutToTheSourceOrFails)
{
    const CDIBPtr source = Photo(PF_BGR24);
    // The mask is measured at 40 x 30, doubled to the working size of 80 x 60 and then cut to
    // sourceArea, which has the 45 x 32 pixels of the source.
    UnsharpMaskSettings settings = {.edgeMaskStrength = 15,
                                    .edgeSource = Photo(PF_BGR24, {40, 30}),
                                    .areaId = 1,
                                    .edgeSourceSize = {40, 30},
                                    .workingSize = {80, 60},
                                    .sourceArea = {20, 9, 65, 41}};
    const CDIBPtr mask =
        Cropped(ResizeDIB(ReferenceEdgeMask(settings.edgeSource), {80, 60}), settings.sourceArea);
    const CDIBPtr expected = ReferenceMix(source, ReferenceSharpen(source, {}), mask, settings);
    EXPECT_TRUE(SamePicture(Sharpen(source, settings), expected));

    // In the source's own coordinates, this area is shifted by (20, 9) and becomes {5, 2, 30, 21}.
    const CDevelopParams develop = LimitedTo({25, 11, 50, 30});
    settings.develop = &develop;
    EXPECT_TRUE(SamePicture(Sharpen(source, settings), Cropped(expected, {5, 2, 30, 21})));

    // Without the selective area, the misfit of sourceArea is what must cause the refusals below.
    settings.develop = nullptr;
    // An empty area, one that is 44 instead of 45 pixels wide, and one of the right size that ends
    // at 85 in a working width of 80.
    for (const Rect& misfit : {Rect{}, {20, 9, 64, 41}, {40, 9, 85, 41}}) {
        settings.sourceArea = misfit;
        EXPECT_FALSE(Sharpen(source, settings)) << misfit.right;
    }
    EXPECT_FALSE(
        Sharpen(source, {.edgeMaskStrength = 15, .edgeSource = Photo(PF_BGR24, {10, kSize.height})}));
}

TEST(UnsharpEdgeMask, IsMeasuredAgainOnlyWhenItsKeyChanges)
{
    const CDIBPtr source = Photo(PF_GREY8);
    CUnsharpMask filter;
    // Tells from the percentages strictly between 60 and 80 whether the edge mask was measured or
    // taken from the cache.
    const auto measures = [&](int areaId, Size edgeSourceSize, Rect sourceArea) {
        const std::vector<int> percents = PercentsOfRun(filter, source,
                                                        {.edgeMaskStrength = 15,
                                                         .areaId = areaId,
                                                         .edgeSourceSize = edgeSourceSize,
                                                         .workingSize = kSize,
                                                         .sourceArea = sourceArea});
        return std::ranges::any_of(percents, [](int percent) { return percent > 60 && percent < 80; });
    };
    EXPECT_TRUE(measures(0, {}, {}));
    // Identical to the call before, yet measured again, because without an edgeSourceSize nothing
    // is reused.
    EXPECT_TRUE(measures(0, {}, {}));
    EXPECT_TRUE(measures(0, kSize, {}));
    // With an areaId of 0 the size decides, so the new area is ignored here and the new size in
    // the next call brings a fresh measurement.
    EXPECT_FALSE(measures(0, kSize, {1, 1, 2, 2}));
    EXPECT_TRUE(measures(0, {9, 9}, {}));
    EXPECT_TRUE(measures(7, {9, 9}, {}));
    // With another areaId it is the reverse: the changed size is ignored, and the changed area in
    // the last call counts.
    EXPECT_FALSE(measures(7, kSize, {}));
    EXPECT_TRUE(measures(7, kSize, {1, 1, 2, 2}));
}

} // namespace
