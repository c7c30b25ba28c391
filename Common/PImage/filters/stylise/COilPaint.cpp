/*
 * Paints each pixel with the mean colour of the most frequent intensity bin in a square window
 * around it. RunBasic first stores every pixel's bin in a grey bitmap, then Paint pairs the colour
 * and bin rows in a table that all output rows only read. Each output row slides a Window of its
 * own across the picture, so rows do not depend on each other. The colour boost comes last and
 * does not feed back into the histogram.
 */
#include "Common/PImage/filters/stylise/COilPaint.h"

#include "Common/PImage/core/Hsl.h"
#include "Common/PImage/framework/FilterFrame.h"

#include <bit>
#include <span>
#include <vector>

namespace {

constexpr int kIntensities = 256;

int BinCountOf(int levels)
{
    // The count has to be a power of two because BinMapOf divides by shifting. For example, 5
    // levels become 8 bins and 20 become 32.
    constexpr int kDefaultBins = 8;
    return levels >= kIntensities ? kDefaultBins
                                  : static_cast<int>(std::bit_ceil<unsigned>(std::max(levels, 2)));
}

/// The bin of every pixel's intensity.
CDIBPtr BinMapOf(const CDIBPtr& source, int binCount)
{
    // With 8 bins each holds 32 intensities, so the shift is 5 and an intensity of 200 falls into
    // bin 6. The channel weights add up to 8, which the shift by 3 takes out again.
    const int shift = std::countr_zero<unsigned>(kIntensities / binCount);
    const auto binOf = [shift](Bgr24::Pixel pixel) {
        return static_cast<Grey8::Pixel>((pixel.b + 5 * pixel.g + 2 * pixel.r) >> 3 >> shift);
    };
    return RenderAs<Grey8, Bgr24>(source, [&](auto in, auto out) { return TransformPixels(in, out, binOf); });
}

struct SourceRow {
    const Bgr24::Pixel* pixels;
    const Grey8::Pixel* bins;
};

/// The histogram of a window that slides along some rows, with the sum of the colours in each bin.
class Window {
public:
    Window(std::span<const SourceRow> rows, int binCount) : m_rows(rows), m_binCount(binCount) {}

    void AddColumn(int x) { CountColumn<+1>(x); }
    void RemoveColumn(int x) { CountColumn<-1>(x); }

    /// The mean colour of the fullest bin; of equals, the darkest. The window must not be empty.
    [[nodiscard]] Bgr24::Pixel CommonestColour() const
    {
        // Two passes that vectorise beat one that remembers where it was.
        std::uint32_t most = 0;
        for (int bin = 0; bin < m_binCount; ++bin)
            most = std::max(most, m_counts[bin]);
        int fullest = kIntensities;
        // A bin below the maximum is pushed to 256 or more, so the minimum is the first bin that
        // reaches it. Counts of 3, 7 and 7 give the candidates 256, 1 and 2, and bin 1 wins.
        for (int bin = 0; bin < m_binCount; ++bin)
            fullest = std::min(fullest, bin + (m_counts[bin] != most) * kIntensities);

        const auto mean = [most](std::int64_t sum) { return static_cast<int>(sum / most); };
        const Rgb<std::int64_t>& sum = m_sums[fullest];
        return MakePixel<Bgr24>(mean(sum.r), mean(sum.g), mean(sum.b));
    }

private:
    template <int Sign>
    void CountColumn(int x)
    {
        // A step costs one visit per row of the window, not one per pixel in it. Only a column
        // that was added before may be removed, or the unsigned counts would wrap.
        for (const SourceRow& row : m_rows) {
            const Bgr24::Pixel pixel = row.pixels[x];
            const int bin = row.bins[x];
            m_counts[bin] += Sign;
            m_sums[bin].r += Sign * pixel.r;
            m_sums[bin].g += Sign * pixel.g;
            m_sums[bin].b += Sign * pixel.b;
        }
    }

    std::span<const SourceRow> m_rows;
    int m_binCount;
    std::array<std::uint32_t, kIntensities> m_counts = {};
    std::array<Rgb<std::int64_t>, kIntensities> m_sums = {};
};

/// Moves a channel by the boost: strongly while it has room in that direction, then weakly, then not at all.
std::uint8_t BoostedChannel(int value, int boost, int strong, int weak)
{
    // With a boost of 4, strong 10 and weak 5, a value of 130 rises by 40 to 170, 150 rises by 20
    // to 170, and 180 stays.
    const bool muchRoom = boost > 0 ? value < 140 : value > 100;
    const bool someRoom = boost > 0 ? value < 180 : value > 60;
    return KRTCore::Saturate<std::uint8_t>(value + boost * (muchRoom ? strong : someRoom ? weak : 0));
}

Bgr24::Pixel Boosted(Bgr24::Pixel colour, int boost)
{
    // Blue leads only when it beats both others, and red when it beats green; ties otherwise go to
    // green. A grey of 100 with a boost of 2 thus gets a green of 106.
    if (colour.b > colour.r && colour.b > colour.g)
        colour.b = BoostedChannel(colour.b, boost, 10, 5);
    else if (colour.r > colour.g)
        colour.r = BoostedChannel(colour.r, boost, 6, 3);
    else
        colour.g = BoostedChannel(colour.g, boost, 3, 1);
    return colour;
}

void PaintRow(std::span<const SourceRow> rows, Bgr24::Pixel* out, int width, const OilPaintSettings& settings)
{
    // A radius beyond the width would load columns outside the row. With the limit, all columns
    // are loaded up front, and none is added or removed later.
    const int reach = std::min(settings.radius, width);
    const int boost = std::clamp(settings.colourBoost, -Bgr24::kMax, Bgr24::kMax);

    Window window(rows, BinCountOf(settings.intensityLevels));
    for (int x = 0; x < reach; ++x)
        window.AddColumn(x);
    for (int x = 0; x < width; ++x) {
        // The new column enters before painting and the oldest leaves after it, so the window
        // covers x - reach to x + reach, cut at the edges. With a reach of 2, columns 0 and 1 are
        // preloaded and x = 2 sees columns 0 to 4. A reach of 0 still holds column x itself.
        if (x < width - reach)
            window.AddColumn(x + reach);
        out[x] = Boosted(window.CommonestColour(), boost);
        if (x >= reach)
            window.RemoveColumn(x - reach);
    }
}

bool Paint(PixelRows<const Bgr24> in, PixelRows<const Grey8> bins, PixelRows<Bgr24> out,
           const OilPaintSettings& settings, const KRTCore::Progress& progress)
{
    const int height = in.Height();
    std::vector<SourceRow> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = {in[y], bins[y]};

    const auto paintRow = [&](int y) {
        // Limiting the radius before adding it keeps the sums from overflowing. For 100 rows, a
        // radius of 3 and y = 98, the window is rows 95 to 99.
        const int first = y - std::min(settings.radius, y);
        const int last = y + std::min(settings.radius, height - 1 - y);
        KRTCore::Dispatch<PaintRow>(std::span(rows).subspan(first, last - first + 1), out[y], in.Width(),
                                    settings);
    };
    return KRTCore::ForEachRow(in.AllRows(), paintRow, progress.EachRow(height));
}

} // namespace

CDIBPtr COilPaint::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<COilPaintParams>(params);
    if (!settings || settings->radius < 0)
        return {};

    // The bin count must be the one PaintRow derives from the same setting, because Window scans
    // only that many bins. The map must also outlive the painting, which reads its locked bits.
    const CDIBPtr binMap = BinMapOf(source, BinCountOf(settings->intensityLevels));
    const std::optional<CDIBBits> bins = binMap ? binMap->LockBits() : std::nullopt;
    if (!bins)
        return {};
    return RenderLike<Bgr24>(source, [&](auto in, auto out) {
        return Paint(in, PixelRows<const Grey8>(*bins), out, *settings, settings->progress);
    });
}

int COilPaint::GetBandOverlap(int /*height*/, const CFilterParams* params) const
{
    // Rows at a band's edge look this far beyond it, so a smaller overlap would cut their windows
    // short and show as seams.
    const auto* settings = ParamsAs<COilPaintParams>(params);
    return settings ? settings->radius : 0;
}
