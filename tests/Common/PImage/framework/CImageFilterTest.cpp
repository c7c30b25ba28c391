/*
 * Tests what CImageFilter::Run puts around a filter's pass: cutting rows into bands for threads,
 * converting formats, restoring alpha, cancelling, the accelerated path and the caches. Parameter
 * objects, the filter table and RenderBand are checked beside it. Probe records the bitmap and the
 * row range handed to the calling thread, so a test can see how the work was cut, while solarize
 * supplies pixels that are easy to predict. A failed run is expected to come back as an empty
 * result, not as an exception.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/Alpha.h"
#include "Common/PImage/filters/convolve/CSobel.h"
#include "Common/PImage/filters/stylise/CSolarize.h"
#include "Common/PImage/framework/FilterFrame.h"
#include "Common/PImage/framework/FilterTable.h"
#include "tests/support/Checks.h"

#include <functional>
#include <stdexcept>
#include <thread>

namespace {

const CSolarizeParams kSolarize({.threshold = 128});

/// Runs `pass` on the calling thread. The workers of its other bands are filters of `type`.
class Probe : public CImageFilter {
public:
    // The comma sets the type inside the argument, because the base class needs the finished
    // traits before this constructor's body runs.
    explicit Probe(FilterTraits traits, FilterTypeId type = FilterTypeId::Solarize)
        : CImageFilter((traits.type = type, traits))
    {
    }

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override
    {
        sources.push_back(source);
        rows = {params->firstRow, params->endRow};
        return pass(source, params);
    }

    std::function<CDIBPtr(const CDIBPtr&, const CFilterParams*)> pass = [](const CDIBPtr& source,
                                                                           const CFilterParams* params) {
        return CSolarize().RunBasic(source, params);
    };
    std::vector<CDIBPtr> sources;
    std::pair<int, int> rows;
};

TEST(FilterParams, ComparesOwnSettingsAndResetsRunOptions)
{
    struct Other {
        bool operator==(const Other&) const = default;
    };
    const FilterParams<Other> other;
    CSolarizeParams params = kSolarize;
    params.destination = NoisePicture(PF_BGR24, {1, 1});
    params.progress.end = 0.5;

    // The plain call compares the settings alone; the qualified one compares the run options, such
    // as destination and progress. Reset puts the run options back and leaves the threshold at 1.
    const auto clone = params.Clone();
    EXPECT_TRUE(clone->IsEqual(&kSolarize));
    EXPECT_TRUE(clone->CFilterParams::IsEqual(&params));
    EXPECT_FALSE(clone->CFilterParams::IsEqual(&kSolarize));
    EXPECT_FALSE(clone->IsEqual(&other));
    EXPECT_FALSE(clone->IsEqual(nullptr));

    params.threshold = 1;
    params.Reset();
    EXPECT_TRUE(params.CFilterParams::IsEqual(&kSolarize));
    EXPECT_FALSE(params.IsEqual(&kSolarize));
}

TEST(FilterTable, BuildsNothingForIdsWithoutARow)
{
    EXPECT_EQ(CreateFilter(FilterTypeId::Solarize)->GetFilterType(), FilterTypeId::Solarize);
    for (const FilterTypeId type : {FilterTypeId::None, FilterTypeId::Crop, FilterTypeId{3}})
        EXPECT_FALSE(CreateFilter(type));
}

TEST(Run, CutsBandsOnlyWhenThereAreRowsToSpareAndStillGivesThePixelsOfOnePass)
{
    // The calling thread takes the last band, with its overlap above it: 100 rows on 4 threads
    // give 25 + 2 = 27. With 16 threads on 20 rows, fifteen bands of one row leave five, so 5 + 8
    // = 13. Where the whole height is expected, nothing is cut: 19 rows are too few to divide, and
    // 23 are fewer than 24 threads.
    const struct {
        int threads, cap, height, overlap, rowsOfLastBand;
    } cases[] = {{4, -1, 100, 2, 27}, {4, -1, 19, 0, 19},      {4, -1, 20, 0, 5},  {4, -1, 20, 3, 8},
                 {4, -1, 20, 9, 20},  {8, 2, 100, 0, 50},      {1, -1, 99, 0, 99}, {24, -1, 23, 0, 23},
                 {16, -1, 20, 8, 13}, {4, -1, 40, INT_MAX, 40}};
    for (const auto& [threads, cap, height, overlap, rowsOfLastBand] : cases) {
        SCOPED_TRACE(testing::Message() << threads << " threads, " << height << " rows, overlap " << overlap);
        const KRTCore::ThreadCountScope scope(threads);
        const CDIBPtr source = NoisePicture(PF_BGR24, {5, height});
        Probe probe({.banding = Banding::OwnRows, .bandOverlap = overlap});
        probe.SetThreadCap(cap);

        EXPECT_TRUE(SamePicture(probe.Run(ChunkedCopy(source, 7), &kSolarize),
                                CSolarize().RunBasic(source, &kSolarize)));
        EXPECT_EQ(probe.sources.at(0)->GetHeight(), rowsOfLastBand);
    }
}

TEST(Run, GivesTheLastRowsOfASharedDestinationToTheCallingThread)
{
    // Three bands of 26 rows leave rows 78 to 99. With 16 threads, bands of 2 rows use up all 20
    // before the last band, which gets the empty range from 20 to 20.
    for (const auto& [threads, height, firstRow] : {std::array{4, 100, 78}, {16, 20, 20}}) {
        const KRTCore::ThreadCountScope scope(threads);
        const CDIBPtr source = NoisePicture(PF_BGR24, {5, height});
        Probe probe({.banding = Banding::WholeSource}, FilterTypeId::Sobel);
        probe.pass = [](const CDIBPtr& whole, auto params) { return CSobel().RunBasic(whole, params); };

        EXPECT_TRUE(SamePicture(probe.Run(source, &kSolarize), CSobel().RunBasic(source, &kSolarize)));
        EXPECT_EQ(probe.rows, std::pair(firstRow, height));
    }
}

TEST(Run, ConvertsThereAndBackAndRestoresAlphaAsTheTraitsSay)
{
    const CDIBPtr source = FlatPicture<Bgra32>({3, 40}, {10, 20, 30, 40});
    source->AddFlags(6);
    // Solarize inverts what lies below 128, so alpha 40 stays 40 when copied and becomes 255 - 40
    // = 215 when it is filtered as a plane of its own.
    for (const auto& [handling, alpha] : {std::pair{AlphaHandling::CopyFromSource, std::uint8_t{40}},
                                          {AlphaHandling::FilterPlane, 215},
                                          {AlphaHandling::Opaque, 255}}) {
        Probe probe({.alphaHandling = handling, .banding = Banding::OwnRows});
        const CDIBPtr result = probe.Run(source, &kSolarize);
        ASSERT_TRUE(SamePicture(result, FlatPicture<Bgra32>({3, 40}, {245, 235, 225, alpha})));
        EXPECT_EQ(result->GetFlags(), 6);
        // The pass is expected to see all 40 rows in one piece, although the traits allow bands.
        EXPECT_EQ(probe.sources.at(0)->GetHeight(), 40);
    }

    CSolarizeParams unconverted = kSolarize;
    unconverted.autoConvert = false;
    EXPECT_FALSE(CSolarize().Run(source, &unconverted));
    EXPECT_EQ(ConvertToCheapest(NoisePicture(PF_INDEXED8, {2, 2}), {PF_BGR24, PF_BGRA32})->GetFormat(),
              PF_BGR24);
}

TEST(Run, IsEmptyWhenAnyStepFails)
{
    const KRTCore::ThreadCountScope scope(4);
    const CDIBPtr source = NoisePicture(PF_BGR24, {300, 200});
    EXPECT_FALSE(CSolarize().Run(nullptr, &kSolarize));
    EXPECT_FALSE(CSolarize().Run(source, nullptr));

    for (const Banding banding : {Banding::None, Banding::OwnRows, Banding::WholeSource}) {
        Probe probe({.banding = banding});
        // The return type has to be written out: a body that only throws would deduce void, which
        // does not convert to the result type of `pass`.
        probe.pass = [](auto&&...) -> CDIBPtr { throw std::runtime_error("pass"); };
        EXPECT_FALSE(probe.Run(source, &kSolarize));
    }

    // Workers that cannot be built, and workers that pass the shared destination by.
    EXPECT_FALSE(Probe({.banding = Banding::OwnRows}, FilterTypeId::None).Run(source, &kSolarize));
    EXPECT_FALSE(Probe({.banding = Banding::WholeSource}).Run(source, &kSolarize));

    Probe shrinking({.banding = Banding::OwnRows});
    shrinking.pass = [](const CDIBPtr& band, auto) { return NewDIBLike(band, {1, 1}); };
    EXPECT_FALSE(shrinking.Run(source, &kSolarize));
    EXPECT_FALSE(shrinking.Run(NoisePicture(PF_BGRA32, {4, 4}), &kSolarize));

    ProgressLog inAlphaPlane{.cancelAtCall = 5};
    CSolarizeParams params = kSolarize;
    params.progress = inAlphaPlane.Listen();
    EXPECT_FALSE(
        Probe({.alphaHandling = AlphaHandling::FilterPlane}).Run(NoisePicture(PF_BGRA32, {4, 4}), &params));
}

TEST(Run, CancelsOnlyItsOwnBands)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {200, 200});
    // The loop runs at least once. On leaving the test, even through a failed ASSERT, the jthread
    // requests the stop and joins before `source` is destroyed, because `source` was declared
    // first.
    const std::jthread canceller([&](const std::stop_token& done) {
        const KRTCore::ThreadCountScope scope(3);
        do {
            ProgressLog log{.cancelAtCall = 0};
            CSolarizeParams params = kSolarize;
            params.progress = log.Listen();
            EXPECT_FALSE(CSolarize().Run(source, &params));
        } while (!done.stop_requested());
    });

    const KRTCore::ThreadCountScope scope(3);
    for (int run = 0; run < 30; ++run)
        ASSERT_TRUE(CSolarize().Run(source, &kSolarize));
}

TEST(Run, TakesTheAcceleratedResultUnlessTheFilterFallsBack)
{
    struct Accelerated : Probe {
        Accelerated() : Probe({}) {}
        bool CanRunAccelerated(const CFilterParams*) const override { return true; }
        CDIBPtr RunAccelerated(const CDIBPtr& source, const CFilterParams*, bool& fallBack) override
        {
            // Only a width of 1 falls back. The wide picture comes back as the same object, which
            // shows that the basic pass did not replace it; the narrow one has been solarized.
            fallBack = source->GetWidth() == 1;
            return source;
        }
    };
    const CDIBPtr wide = NoisePicture(PF_BGR24, {2, 1});
    EXPECT_EQ(Accelerated().Run(wide, &kSolarize), wide);
    EXPECT_TRUE(SamePicture(Accelerated().Run(PictureOf<Bgr24>(1, {{0, 0, 0}}), &kSolarize),
                            PictureOf<Bgr24>(1, {{255, 255, 255}})));
}

TEST(FilterCaches, LastFromRunToRunUntilCachingIsTurnedOff)
{
    struct Caching : Probe {
        Caching() : Probe({}) {}
        using Probe::GetCachedBlurredDIB, Probe::GetCachedHSLTable, Probe::HoldSource;
    } filter;
    const auto blur = [&] { return filter.GetCachedBlurredDIB(3.0F, BlurKernel::Tent, {}, nullptr, false); };
    // The log stays empty when a stored table is handed out, so progress calls tell a fresh build
    // from a cached one.
    const auto buildsTable = [&] {
        ProgressLog log;
        return filter.GetCachedHSLTable(log.Listen()) && !log.calls.empty();
    };

    auto held = filter.HoldSource(NoisePicture(PF_BGR24, {9, 9}));
    const CDIBPtr first = blur();
    ASSERT_TRUE(first);
    EXPECT_TRUE(buildsTable());

    filter.EnableCaching(true);
    EXPECT_EQ(blur(), first);
    EXPECT_FALSE(buildsTable());

    filter.EnableCaching(false);
    // `first` still holds the old bitmap, so a new one cannot take over its address and make this
    // comparison fail by chance.
    EXPECT_NE(blur(), first);
    EXPECT_TRUE(buildsTable());

    held.reset();
    // Clears what the last blur may have left, so that the released source alone decides the
    // result.
    filter.EnableCaching(false);
    EXPECT_FALSE(blur());
}

TEST(RenderBand, RefusesADestinationThatCannotTakeTheWork)
{
    const CDIBPtr source = NoisePicture(PF_BGR24, {4, 6});
    // An empty range such as 3 to 3 is accepted. Rows 0 to 7 are refused although that destination
    // has 9, because the source has only 6. Width and format must agree with the source, and the
    // source cannot be its own destination.
    const struct {
        CDIBPtr destination;
        int firstRow, endRow;
        bool accepted;
    } cases[] = {{NewDIBLike(source), 2, 6, true},          {NewDIBLike(source), 3, 3, true},
                 {NewDIBLike(source), -1, 2, false},        {NewDIBLike(source, {4, 9}), 0, 7, false},
                 {NewDIBLike(source, {4, 5}), 0, 6, false}, {NewDIBLike(source, {3, 6}), 0, 6, false},
                 {NewDIB({4, 6}, PF_BGRA32), 0, 6, false},  {source, 0, 6, false}};
    for (const auto& test : cases) {
        CSolarizeParams params;
        params.destination = test.destination;
        params.firstRow = test.firstRow;
        params.endRow = test.endRow;
        const CDIBPtr result = RenderBand<Bgr24>(source, params, [&](auto, auto, KRTCore::Rows rows) {
            return rows.first == test.firstRow && rows.end == test.endRow;
        });
        EXPECT_EQ(result, test.accepted ? test.destination : nullptr);
    }
}

} // namespace
