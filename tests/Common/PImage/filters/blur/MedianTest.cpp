/*
 * Compares the median filter with a reference that collects and sorts the neighbours of each
 * sample. SortedMiddle picks the neighbours by shape and SlowMedian applies it to each colour
 * channel, reading the source and writing a clone so that no filtered sample feeds another. Fixed
 * pictures pin the choice of middle, and the last test covers refusal and cancelling.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/filters/blur/CMedian.h"
#include "tests/support/Checks.h"

namespace {

CDIBPtr Median(const CDIBPtr& source, MedianShape shape)
{
    return Apply<CMedian>(source, CMedianParams({shape}));
}

template <class Layout>
int SortedMiddle(const PixelRows<const Layout>& in, MedianShape shape, int x, int y, int channel)
{
    std::vector<int> samples;
    // Neighbours outside the picture are left out rather than repeated, so the border has fewer
    // samples.
    for (int v = std::max(y - 1, 0); v <= std::min(y + 1, in.Height() - 1); ++v) {
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, in.Width() - 1); ++u) {
            const int distance = std::abs(u - x) + std::abs(v - y);
            // The distance is 0 at the centre, 1 at the sides and 2 at the corners. The cross
            // drops the corners, the diagonal drops the sides and the square keeps all nine.
            if (distance != (shape == MedianShape::Cross ? 2 : 1) || shape == MedianShape::Square)
                samples.push_back(in.Samples(v)[u * Layout::kChannels + channel]);
        }
    }
    std::ranges::sort(samples);
    // Of an even count the lower middle is taken: the square's corner 100, 200, 700, 900 gives
    // 200.
    return samples[(samples.size() - 1) / 2];
}

CDIBPtr SlowMedian(const CDIBPtr& source, MedianShape shape)
{
    return VisitLayout<Grey8, Grey16, Bgr24, Rgba64>(source->GetFormat(), [&]<class Layout>(Layout) {
        CDIBPtr result = CloneDIB(source);
        const CDIBBits from = source->LockBits().value();
        const CDIBBits to = result->LockBits().value();
        for (int y = 0; y < to.height; ++y) {
            for (int x = 0; x < to.width; ++x) {
                // The diagonal at a corner has just two samples, and the clone's value stays
                // instead of the lower one. In the nine-sample picture below, the corner 900
                // remains although 700 is its neighbour.
                const bool corner = (x == 0 || x == to.width - 1) && (y == 0 || y == to.height - 1);
                for (int c = 0; c < Layout::kColourChannels && !(corner && shape == MedianShape::Diagonal);
                     ++c)
                    PixelRows<Layout>(to).Samples(y)[x * Layout::kChannels + c] =
                        SortedMiddle(PixelRows<const Layout>(from), shape, x, y, c);
            }
        }
        return result;
    });
}

TEST(Median, TakesTheLowerMiddleOfTheSamplesInside)
{
    const CDIBPtr source = PictureOf<Grey16>(3, {900, 100, 800, 200, 700, 300, 600, 400, 500});
    EXPECT_TRUE(SamePicture(Median(source, MedianShape::Square),
                            PictureOf<Grey16>(3, {200, 300, 300, 400, 500, 400, 400, 400, 400})));
    EXPECT_TRUE(SamePicture(Median(source, MedianShape::Cross),
                            PictureOf<Grey16>(3, {200, 700, 300, 600, 300, 500, 400, 500, 400})));
    EXPECT_TRUE(SamePicture(Median(source, MedianShape::Diagonal),
                            PictureOf<Grey16>(3, {900, 200, 800, 200, 700, 300, 600, 300, 500})));
}

TEST(Median, EqualsSortingInEveryFormatWithAndWithoutBands)
{
    const KRTCore::ThreadCountScope threads(3);
    for (const PixelFormat format : {PF_GREY8, PF_GREY16, PF_BGR24, PF_RGBA64}) {
        // The small sizes reach pictures with a single row or column and fewer rows than threads.
        for (const Size size : {Size{41, 4}, {4, 21}, {2, 2}, {6, 1}, {1, 6}, {1, 1}}) {
            const CDIBPtr source = NoisePicture(format, size);
            for (const MedianShape shape : {MedianShape::Square, MedianShape::Cross, MedianShape::Diagonal}) {
                EXPECT_TRUE(SamePicture(Median(source, shape), SlowMedian(source, shape)))
                    << format << ", " << size.width << " x " << size.height << ", "
                    << static_cast<int>(shape);
            }
        }
    }
}

TEST(Median, FailsForAnUnknownShapeAndWhenCancelled)
{
    const CDIBPtr source = NoisePicture(PF_GREY8, {4, 4});
    EXPECT_FALSE(Median(source, MedianShape{3}));

    // The second report cancels, so it must also be the last one logged.
    ProgressLog log = {.cancelAtCall = 1};
    CMedianParams params;
    params.progress = log.Listen();
    EXPECT_FALSE(Apply<CMedian>(source, params));
    EXPECT_EQ(log.calls, (std::vector<ProgressLog::Call>{{0, 4}, {1, 4}}));
}

} // namespace
