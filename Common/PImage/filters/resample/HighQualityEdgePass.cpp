/*
 * Refines an already resized picture in place: each colour sample of the output comes in as the
 * cubic value and is replaced where the source around it shows an edge. As activity grows, the
 * sample moves from the cubic value to the Lanczos one, and a strong edge is also sharpened. Last,
 * overshoot above the highest source value nearby is held back. HighQualityEdgePass computes the
 * column taps once for all threads and gives each share of rows its own EdgeRefiner, whose strip
 * must be moved to a row before that row's pixels are refined.
 */
#include "Common/PImage/filters/resample/HighQualityEdgePass.h"

#include "Common/PImage/filters/resample/ColourWindow.h"
#include "Common/PImage/filters/resample/ResampleKernels.h"
#include "Common/PImage/filters/resample/SourceStrip.h"

namespace Resample {
namespace {

// Thresholds on the activity around a sample, in 8-bit levels.
constexpr float kFaintEdge = 24;  ///< Divided by the sensitivity. Up to there the cubic value stands.
constexpr float kStrongEdge = 48; ///< From here on an edge is sharpened.
constexpr float kClearEdge = 64;  ///< From here on the Lanczos value has replaced the cubic one.

/// Below this sharpness the last two thresholds move apart.
constexpr float kSoftBelow = 0.5F;

/// Patches of two levels only, as in line art, would ring under Lanczos-3, so their extremes put it off.
constexpr float kDelayPerExtreme = 1.2F;

constexpr std::int64_t kCostOfPixel = 16;

/// `distance(position, centre, offset)` measures to the five nearest lines.
template <class Weight, class MeasureDistance>
EdgeTaps<Weight> TapsAt(const Axis& axis, int line, const MeasureDistance& distance)
{
    const float position = axis.CentredPosition(line);
    EdgeTaps<Weight> taps = {};
    taps.centre = axis.Nearest(position);
    taps.offset = position - static_cast<float>(taps.centre);
    for (int offset = -1; offset <= 1; ++offset)
        taps.bell[offset + 1] = ToWeight<Weight>(BellFilter(distance(position, taps.centre, offset)));
    for (int offset = -2; offset <= 2; ++offset)
        taps.lanczos[offset + 2] = Lanczos3Weight<Weight>(distance(position, taps.centre, offset));
    taps.farOffset = Distance(position, taps.centre - 1) < Distance(position, taps.centre + 1) ? -3 : 3;
    taps.farLanczos = Lanczos3Weight<Weight>(SteppedDistance(position, taps.centre, taps.farOffset));
    return taps;
}

/// Spares ApproxHypot its divisions. It approaches the true length from below; the margin is for rounding.
bool IsSurelyShorter(Vector vector, float length)
{
    // Compares squares, so no root is needed. A vector that falls within the margin is merely not
    // reported as shorter, and the caller goes on to measure it.
    return vector.x * vector.x + vector.y * vector.y < 0.999F * length * length;
}

/// One thread's part in the pass.
template <class Layout>
class EdgeRefiner {
public:
    using Sample = typename Layout::Sample;
    using Taps = typename SourceStrip<Layout>::Taps;

    EdgeRefiner(PixelRows<const Layout> source, const ResampleSettings& settings)
        : m_strip(source),
          m_sharpness(settings.sharpness),
          m_colourWindow(settings.colourWindow),
          m_softness(std::max(kSoftBelow - settings.sharpness, 0.0F)),
          m_strongEdge(kStrongEdge * kLevel - kStrongEdge * kLevel * m_softness)
    {
    }

    void RefineRow(const Taps& row, std::span<const Taps> columns, Sample* pixel)
    {
        // The strip and the row offset describe the current row and are read by every RefinePixel
        // call below, so both must be set first.
        m_strip.MoveTo(row);
        m_rowOffset = row.offset;
        for (const Taps& column : columns) {
            RefinePixel(column, pixel);
            pixel += Layout::kChannels;
        }
    }

private:
    static constexpr int kLevel = (Layout::kMax + 1) / 256;
    // The lowest faint threshold there is, as kFullSensitivity is the highest value that
    // EdgeSensitivity returns. In 8-bit levels the sensitivities 3, 1.5 and 1 give 8, 16 and 24.
    static constexpr float kFaintest = kFaintEdge * kLevel / kFullSensitivity;
    static constexpr float kRounding = kLevel == 1 ? 0.5F : 0; ///< 16-bit samples are truncated.

    [[nodiscard]] bool ShowsContrast(int sample, float threshold) const
    {
        return static_cast<float>(m_strip.Highest(sample) - m_strip.Lowest(sample)) > threshold;
    }

    [[nodiscard]] static float FaintEdgeFor(const Sample* pixel)
    {
        const auto level = [pixel](int channel) { return pixel[channel] / kLevel; };
        return kFaintEdge * kLevel /
               EdgeSensitivity(level(Layout::kRed), level(Layout::kGreen), level(Layout::kBlue));
    }

    void RefinePixel(const Taps& column, Sample* pixel) const
    {
        const int first = column.centre * Layout::kChannels;
        // A pixel without contrast at the lowest threshold would fail at any other, so it can keep
        // its cubic value before the colour window is consulted.
        if (!ShowsContrast(first, kFaintest) && !ShowsContrast(first + 1, kFaintest) &&
            !ShowsContrast(first + 2, kFaintest))
            return;

        // Has to be worked out before the loop, which overwrites the channels it is derived from.
        const float faint = m_colourWindow ? FaintEdgeFor(pixel) : kFaintest;
        for (int channel = 0; channel < Layout::kColourChannels; ++channel) {
            if (!ShowsContrast(first + channel, faint))
                continue;
            const float value = Refine(first + channel, column, pixel[channel], faint);
            pixel[channel] = KRTCore::Truncate<Sample>(value + kRounding);
        }
    }

    [[nodiscard]] float Refine(int sample, const Taps& column, float cubic, float faint) const
    {
        const Vector activities = m_strip.Activity(sample, column);
        const auto highest = static_cast<float>(m_strip.Highest(sample));
        // The second condition matters: a cubic value above the highest source value must still
        // reach the restraint at the end.
        if (IsSurelyShorter(activities, faint) && cubic <= highest) // Mere grain: most of a photograph.
            return cubic;

        const float activity = ApproxHypot(activities.x, activities.y);
        float value = activity > faint ? TowardsLanczos(sample, column, cubic, activity, faint) : cubic;

        Vector gradient = activities;
        if (activity > m_strongEdge) {
            // Activity ignores signs, so fine texture can exceed the threshold as well. The signed
            // gradient cancels there, and only a slope that is itself strong leads to sharpening.
            gradient = m_strip.Gradient(sample, column);
            const float slope = ApproxHypot(gradient.x, gradient.y);
            if (slope > m_strongEdge) {
                const Edge edge = {{column.offset, m_rowOffset}, gradient, slope, activity};
                value = SharpenAcrossEdge(m_strip.PatchAt(sample), edge, value, m_sharpness, kLevel);
            }
        }

        // A halo is taken back along a clean edge, and left to fine detail, whose gradients cancel.
        if (value <= highest)
            return value;
        // Activities of (60, 60) with a gradient of (6, 6) give a restraint of about 0.14, so a
        // value of 210 over a highest of 200 only falls to about 208.6. Where gradient and
        // activities agree, the restraint is near or at 1 and the value drops to the highest.
        // Adding 1 keeps the divisors above zero.
        const float restraint =
            std::min(1.0F, ApproxHypot(gradient.x / (activities.x + 1), gradient.y / (activities.y + 1)));
        return (1 - restraint) * value + restraint * highest;
    }

    [[nodiscard]] float TowardsLanczos(int sample, const Taps& column, float cubic, float activity,
                                       float faint) const
    {
        const float delay = static_cast<float>(m_strip.ExtremeCount(sample) - 2) * kDelayPerExtreme;
        // In 8-bit levels and without softness, an extreme count of 2 gives 64, and a count of 12
        // gives a delay of 12 and so 144 + 64 = 208.
        const float clear = delay * delay + kClearEdge * kLevel + 2 * kClearEdge * kLevel * m_softness;
        const float lanczos = m_strip.Lanczos(sample, column);
        // With faint at 8 and clear at 64, an activity of 36 lies halfway and mixes both values
        // equally. The division is reached only when activity lies between the two, so its divisor
        // is positive.
        return activity >= clear ? lanczos : cubic + (lanczos - cubic) * (activity - faint) / (clear - faint);
    }

    SourceStrip<Layout> m_strip;
    float m_sharpness;
    bool m_colourWindow;
    // Must stay declared before m_strongEdge, whose initialiser reads it. A sharpness of 0 gives
    // 0.5, which in 8-bit levels lowers the strong threshold from 48 to 24 and raises the clear
    // one from 64 to 128.
    float m_softness;
    float m_strongEdge;
    float m_rowOffset = 0;
};

} // namespace

template <class Layout>
bool HighQualityEdgePass(PixelRows<const Layout> in, PixelRows<Layout> out, const ResampleSettings& settings,
                         KRTCore::RowReporter report)
{
    using Weight = WeightFor<Layout>;
    const Axis across(in.Width(), out.Width());
    const Axis down(in.Height(), out.Height());

    const auto directDistance = [](float position, int centre, int offset) {
        return Distance(position, centre + offset);
    };
    std::vector<EdgeTaps<Weight>> columns(out.Width());
    for (int x = 0; x < out.Width(); ++x)
        columns[x] = TapsAt<Weight>(across, x, directDistance);

    const auto refineRows = [&](KRTCore::RowShare& share) {
        // One refiner for each share, because its strip and row offset change from row to row. The
        // column taps are only read and can be shared.
        EdgeRefiner<Layout> refiner(in, settings);
        for (const int y : share)
            refiner.RefineRow(TapsAt<Weight>(down, y, SteppedDistance), columns, out.Samples(y));
    };
    return KRTCore::ForEachShare({0, out.Height(), kCostOfPixel * out.Width()}, refineRows, report);
}

// The template is defined in this source file, so a further layout needs its own instantiation
// here to link.
template bool HighQualityEdgePass(PixelRows<const Bgr24>, PixelRows<Bgr24>, const ResampleSettings&,
                                  KRTCore::RowReporter);
template bool HighQualityEdgePass(PixelRows<const Rgba64>, PixelRows<Rgba64>, const ResampleSettings&,
                                  KRTCore::RowReporter);

} // namespace Resample
