/*
 * Compares the sampling done by WarpInto with PlainSampler, a reference that follows the rules for
 * one pixel directly. CompareWithPlainSampler gives both the same noise and the same list of
 * positions, from well inside the picture to infinities and values that are not numbers, and
 * expects identical samples. SampleAt turns such a list into a picture one row high, with a column
 * per position. The remaining tests pin down values that can be worked out by hand.
 */
#include "Common/PImage/filters/geometry/CubicKernel.h"
#include "Common/PImage/filters/geometry/Warp.h"
#include "tests/Common/PImage/filters/geometry/Addresses.h"

#include <bit>
#include <random>

using namespace geometry;

namespace {

using enum InterpolationMode;
using Triple = std::array<Position, kPlanes>;

/// A row of the source's samples at those positions.
CDIBPtr SampleAt(const CDIBPtr& source, const Sampling& sampling, const std::vector<Triple>& positions)
{
    // A run can start anywhere in the row, so positions are looked up from its first column on.
    const auto map = [&](PixelRun& run) {
        for (int plane = 0; plane < run.planeCount; ++plane) {
            for (int n = 0; n < run.count; ++n)
                run.planes[plane].Set(n, positions[run.firstColumn + n][plane]);
        }
    };
    return WarpInto(source, NewDIBLike(source, {static_cast<int>(positions.size()), 1}), sampling, map, {});
}

int GreyAt(const CDIBPtr& source, const Sampling& sampling, Position position)
{
    return PixelAt<Grey8>(SampleAt(source, sampling, {{position}}), 0, 0);
}

/// One pixel at a time, and one tap at a time.
template <class Layout>
struct PlainSampler {
    using Samples = std::array<typename Layout::Sample, Layout::kChannels>;

    PixelRows<const Layout> source;
    Sampling how;
    int width = source.Width();
    int height = source.Height();
    Samples fill = std::bit_cast<Samples>(how.fill.template As<Layout>());

    // There is no bounds check, so callers have to pass coordinates inside the picture. The casts
    // cut towards 0.
    int Tap(double x, double y, int c) const
    {
        return source.Samples(static_cast<int>(y))[static_cast<int>(x) * Layout::kChannels + c];
    }

    double Owner(double v) const
    {
        // nearbyint takes halves to the even side: 0.5 belongs to pixel 0 and 1.5 to pixel 2.
        return how.pixelChoice == PixelChoice::Rounded ? std::nearbyint(v) : std::floor(v);
    }
    int NearestTap(Position p, int c) const { return Tap(Owner(p.x), Owner(p.y), c); }

    int BilinearValue(Position p, int c) const
    {
        // With the rounded choice -0.4 still belongs to pixel 0, so it is held at 0 instead of
        // reading column -1. At the far side the last column or row is its own neighbour.
        const double x = std::max(p.x, 0.0), y = std::max(p.y, 0.0);
        const double i = std::floor(x), i1 = i + 1 < width ? i + 1 : i;
        const double j = std::floor(y), j1 = j + 1 < height ? j + 1 : j;
        const bool quarters =
            !Layout::kHasAlpha && !how.perChannel && how.bilinearWeights == BilinearWeights::Quarters;
        const double fx = quarters ? std::floor((x - i) * 4) / 4 : x - i;
        const double fy = quarters ? std::floor((y - j) * 4) / 4 : y - j;
        const double value = (Tap(i, j, c) * (1 - fx) + Tap(i1, j, c) * fx) * (1 - fy) +
                             (Tap(i, j1, c) * (1 - fx) + Tap(i1, j1, c) * fx) * fy;
        // The value is not negative, so the cast rounds down. Going through float first can lift a
        // value just under a whole number onto it, which changes the result.
        return static_cast<int>(how.rounding == SampleRounding::Down ? static_cast<float>(value) : value);
    }

    Position Base(Position p) const
    {
        // Flooring and cutting differ between -1 and 0: -0.3 has base -1 when floored and 0 when
        // cut, which shifts the taps by one.
        const bool floorsRow = how.perChannel || (Layout::kHasAlpha && how.rounding == SampleRounding::Down);
        return {how.perChannel ? std::floor(p.x) : std::trunc(p.x),
                floorsRow ? std::floor(p.y) : std::trunc(p.y)};
    }

    int Rounded(float value) const
    {
        const float whole = how.rounding == SampleRounding::Down ? std::floor(value) : std::nearbyint(value);
        return std::clamp(static_cast<int>(whole), 0, Layout::kMax);
    }

    int InteriorValue(Position p, int c) const
    {
        const auto [i, j] = Base(p);
        float sum = 0;
        for (int k = 0; k < 4; ++k) {
            for (int m = 0; m < 4; ++m) {
                // One tap with alpha 0 is enough to give up blending and take the sample of the
                // nearest pixel instead.
                if (Layout::kHasAlpha && how.skipTransparentTaps && Tap(i - 1 + m, j - 1 + k, 3) == 0)
                    return NearestTap(p, c);
                sum += CubicKernel(static_cast<float>(p.y - (j - 1)) - k) *
                       CubicKernel(static_cast<float>(p.x - (i - 1 + m))) * Tap(i - 1 + m, j - 1 + k, c);
            }
        }
        return Rounded(sum);
    }

    int EdgeValue(const Triple& all, Position p, int c) const
    {
        const bool clamps = how.edgeMode == EdgeMode::Clamp;
        const auto [i, j] = Base(p);
        float sum = 0, total = 0;
        int fillTaps = 0;
        for (int k = -1; k < 3; ++k) {
            for (int m = -1; m < 3; ++m) {
                // A tap that is off the picture for one position counts as off for all of them.
                // Written as negations, the tests also catch positions that are not numbers.
                bool offRows = false, offColumns = false;
                for (const Position other : all) {
                    offRows |= !(Base(other).y + k >= 0 && Base(other).y + k < height);
                    offColumns |= !(Base(other).x + m >= 0 && Base(other).x + m < width);
                }
                const double row = clamps ? std::clamp(j + k, 0.0, height - 1.0) : j + k;
                // A clamped row goes to the nearest edge, but a column outside goes to the base
                // column and is weighed there. At 0.3, the tap at column -1 weighs as column 0.
                const double column = clamps && (i + m < 0 || i + m >= width) ? i : i + m;
                const bool filled = !clamps && (offRows || offColumns);
                const float weight = CubicKernel(static_cast<float>(p.x - column)) *
                                     CubicKernel(static_cast<float>(p.y - row));
                // The sample can come from the base column while the weight is another column's;
                // with channel positions, a row off the picture is enough for that.
                const bool atBase = offColumns || (how.perChannel && offRows);
                sum += weight * (filled ? fill[c] : Tap(atBase ? i : i + m, row, c));
                total += weight;
                fillTaps += filled;
            }
        }
        // With fill under all 16 taps the weights may not be numbers, so the fill is returned as
        // it is. Otherwise the division makes up for weights that clamping has changed.
        return fillTaps == 16 ? fill[c] : Rounded(sum * (1 / total));
    }

    typename Layout::Pixel operator()(const Triple& all) const
    {
        const bool inside = std::ranges::all_of(all, [&](Position p) {
            return Owner(p.x) >= 0 && Owner(p.x) < width && Owner(p.y) >= 0 && Owner(p.y) < height;
        });
        // This is stricter than the taps need: of 17 columns, bases 1 to 12 count as interior,
        // though the taps of base 14 would still fit.
        const bool interior = std::ranges::all_of(all, [&](Position p) {
            return Base(p).x > 0 && Base(p).x < width - 4 && Base(p).y > 0 && Base(p).y < height - 4;
        });
        // In this case a pixel outside can still mix samples with fill, so it is computed;
        // otherwise it is plain fill.
        const bool blends =
            how.interpolation == Bicubic && how.edgeMode == EdgeMode::Fill && !how.hardOutline;

        Samples result = fill;
        for (int c = 0; (inside || blends) && c < Layout::kChannels; ++c) {
            Position p = all[kGreenPlane];
            if constexpr (Layout::kChannels > 1)
                p = all[c == Layout::kRed ? kRedPlane : c == Layout::kBlue ? kBluePlane : kGreenPlane];
            if (how.interpolation == Bicubic)
                result[c] = interior ? InteriorValue(p, c) : EdgeValue(all, p, c);
            else
                result[c] = how.interpolation == Bilinear ? BilinearValue(p, c) : NearestTap(p, c);
        }
        return std::bit_cast<typename Layout::Pixel>(result);
    }
};

/// In and around a picture: anywhere, on whole quarters, and nowhere.
std::vector<Triple> PositionsAround(Size size, bool perChannel)
{
    std::mt19937 random(7);
    const auto upTo = [&](double limit) { return random() / 4294967296.0 * limit; };
    std::vector<Triple> positions;
    for (int n = 0; n < 700; ++n) {
        Position p = {upTo(size.width + 7) - 3.5, upTo(size.height + 7) - 3.5};
        // Every third position lies on a whole quarter, where ties and the borders between pixels
        // are hit exactly.
        if (n % 3 == 0)
            p = {std::floor(p.x * 4) / 4, std::floor(p.y * 4) / 4};
        const auto near = [&] { return perChannel ? Position{p.x + upTo(1) - 0.5, p.y + upTo(1) - 0.5} : p; };
        positions.push_back({p, near(), near()});
    }
    // 4294967298 is 2^32 + 2, which would pass for column 2 if it were cut to 32 bits.
    for (const double wild : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e30, -3e9, 4294967298.0}) {
        for (const Position p : {Position{wild, 2}, Position{2, wild}})
            positions.push_back({perChannel ? Position{2, 2} : p, p, p});
    }
    return positions;
}

template <class Layout>
void CompareWithPlainSampler(Size size, const Sampling& sampling)
{
    const CDIBPtr source = NoisePicture(Layout::kFormat, size);
    const CDIBBits bits = source->LockBits().value();
    // Gives skipTransparentTaps a pixel to find. It has to be set before the source is copied
    // below, so that both samplers see it.
    if constexpr (Layout::kHasAlpha)
        PixelRows<Layout>{bits}[size.height / 3][size.width / 3].a = 0;

    const std::vector<Triple> positions = PositionsAround(size, sampling.perChannel);
    const PlainSampler<Layout> plain = {PixelRows<const Layout>(bits), sampling};
    const CDIBPtr expected = PaintPicture<Layout>({static_cast<int>(positions.size()), 1},
                                                  [&](int x, int) { return plain(positions[x]); });
    EXPECT_TRUE(SamePicture(SampleAt(ChunkedCopy(source, 3), sampling, positions), expected))
        << "format " << Layout::kFormat << ", width " << size.width;
}

TEST(Samplers, AgreeWithPlainOnesInsideAtTheEdgesAndFarOutside)
{
    const Sampling ways[] = {
        {},
        {.edgeMode = EdgeMode::Fill, .skipTransparentTaps = true},
        {.skipTransparentTaps = true, .pixelChoice = PixelChoice::Rounded},
        {.edgeMode = EdgeMode::Fill, .hardOutline = true, .pixelChoice = PixelChoice::Rounded},
        {.bilinearWeights = BilinearWeights::Exact},
        {.edgeMode = EdgeMode::Fill, .rounding = SampleRounding::Down},
        {.perChannel = true, .rounding = SampleRounding::Down},
        {.edgeMode = EdgeMode::Fill, .perChannel = true, .rounding = SampleRounding::Down},
    };
    for (const Sampling& way : ways) {
        for (const InterpolationMode interpolation : kInterpolations) {
            SCOPED_TRACE(testing::Message()
                         << "way " << &way - ways << ", mode " << static_cast<int>(interpolation));
            Sampling sampling = way;
            sampling.interpolation = interpolation;
            sampling.fill = {{0x20C081}, way.perChannel};
            // The larger size has interior pixels; in the 2 × 1 picture bicubic sampling has
            // nothing but edges.
            for (const Size size : {Size{17, 14}, Size{2, 1}}) {
                if (!way.perChannel)
                    CompareWithPlainSampler<Grey8>(size, sampling);
                CompareWithPlainSampler<Bgr24>(size, sampling);
                CompareWithPlainSampler<Bgra32>(size, sampling);
                CompareWithPlainSampler<Rgba64>(size, sampling);
            }
        }
    }
}

TEST(Samplers, GiveTheValuesWorkedOutByHand)
{
    const CDIBPtr step = PictureOf<Grey8>(2, {255, 0});
    // 255 × 0.5 is cut to 127. Then 0.3 weighs as a quarter, leaving 191.25, and 0.24 as nothing.
    EXPECT_EQ(GreyAt(step, {Bilinear}, {0.5, 0}), 127);
    EXPECT_EQ(GreyAt(step, {Bilinear}, {0.3, 0}), 191);
    EXPECT_EQ(GreyAt(step, {Bilinear}, {0.24, 0}), 255);

    // The first four weigh the taps around a position a quarter past a pixel, and they add up to
    // 1.
    EXPECT_EQ(CubicKernel(-1.25F), -0.140625F);
    EXPECT_EQ(CubicKernel(-0.25F), 0.890625F);
    EXPECT_EQ(CubicKernel(0.75F), 0.296875F);
    EXPECT_EQ(CubicKernel(1.75F), -0.046875F);
    EXPECT_EQ(CubicKernel(2.5F), 0);

    // The column before the first weighs as the first: 200 × 2 × 0.847 / (2 × 0.847 + 0.363 - 0.063).
    EXPECT_EQ(GreyAt(PictureOf<Grey8>(4, {200, 0, 0, 0}), {Bicubic}, {0.3, 0}), 170);

    const Fill fill = {{0x030201}, true};
    EXPECT_EQ(fill.As<Grey8>(), 2);
    EXPECT_EQ(fill.As<Bgra32>(), (Bgra32::Pixel{3, 2, 1, 0}));
    EXPECT_EQ(Fill{fill.colour}.As<Rgba64>(), (Rgba64::Pixel{256, 512, 768, 65535}));
}

TEST(Samplers, ReadOnlyTheBaseColumnOfAClampedRowWhenChannelsHaveTheirOwnPositions)
{
    // Halfway up a step of 200. Three of the four rows are clamped, and all four weigh the same.
    const CDIBPtr step =
        PaintPicture<Bgr24>({4, 1}, [](int x, int) { return MakePixel<Bgr24>(0, 0, x < 2 ? 0 : 200); });
    constexpr Position kHalfway = {1.5, 0};
    // Across the step, the columns of one row weigh up to 100. With channel positions the three
    // clamped rows read column 1, which is 0, so a quarter of 100 remains.
    for (const auto& [perChannel, blue] : {std::pair{false, 100}, {true, 25}}) {
        const CDIBPtr sampled = SampleAt(step, {.interpolation = Bicubic, .perChannel = perChannel},
                                         {{kHalfway, kHalfway, kHalfway}});
        EXPECT_EQ(PixelAt<Bgr24>(sampled, 0, 0).b, blue);
    }
}

TEST(Samplers, TakeTheEdgePixelWhereNoBicubicTapWeighsAnything)
{
    // As a float the position is 3, one pixel from column 2 and two from column 1, and the kernel
    // is 0 at both distances. The weights then add up to 0, so dividing by their total cannot give
    // the answer.
    EXPECT_EQ(GreyAt(PictureOf<Grey8>(3, {10, 20, 30}), {Bicubic}, {3 - 1e-12, 0}), 30);
}

} // namespace
