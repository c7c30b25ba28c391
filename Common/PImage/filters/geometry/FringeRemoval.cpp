#include "Common/PImage/filters/geometry/FringeRemoval.h"

#include "Common/PImage/core/PixelRows.h"

namespace geometry {

namespace {

constexpr int kEdgeFactor = 2;
constexpr int kBalancedEdgeFactor = 16;
constexpr float kLeastHueWeight = 0.1F;

/// The entry of the hue weights that stands for the fringe's own hue; as many entries make a whole turn.
constexpr int kPeak = 128;

/// The rising half of a bell curve, which is all that a distance needs.
const std::array<float, kPeak + 1>& HueWeights()
{
    static const auto weights = [] {
        constexpr double kBase = 2.7182817F;
        std::array<float, kPeak + 1> table = {};
        for (int i = 0; i <= kPeak; ++i)
            table[i] = static_cast<float>(std::pow(kBase, (i - kPeak) * (i - kPeak) * -0.0078125));
        return table;
    }();
    return weights;
}

bool IsBalanced(const DistortionCorrectionSettings& settings, PixelFormat format)
{
    return settings.fringeUseChannelBalance && format == PF_RGBA64;
}

} // namespace

float FringeRadiusOf(const CDistortionCorrectionParams& params)
{
    return std::max(1.0F, static_cast<float>(params.fringeRadius) * params.scale + 0.5F);
}

bool FringeRemoval::CanServe(const DistortionCorrectionSettings& settings, PixelFormat format)
{
    return !IsBalanced(settings, format) || settings.channelBalance;
}

FringeRemoval::FringeRemoval(const CDistortionCorrectionParams& params, PixelFormat format,
                             const CDIBBits& edges)
    : m_format(format),
      m_edgeRow(edges.GetRowFunctor()),
      // A wider blur thins the edges out, and the strength makes up for it.
      m_strength(static_cast<float>(params.fringeStrength) * 0.1F *
                 ((FringeRadiusOf(params) - 1) * 0.1F + 1)),
      m_hue((params.fringeHue - 50.0) * 0.005 + 0.8),
      m_edgeFactor(params.fringeUseChannelBalance ? kBalancedEdgeFactor : kEdgeFactor),
      m_balance(IsBalanced(params, format) ? params.channelBalance : nullptr)
{
}

/// Nothing for a colour whose hue is too far from the fringe's. The distance does not wrap round at red.
template <class Sample>
std::optional<Rgb<Sample>> FringeRemoval::Desaturated(Rgb<int> colour, int edge) const
{
    Hsl hsl = RGBToHSL<Sample>(colour.r, colour.g, colour.b);
    const int index = KRTCore::Truncate(kPeak - std::abs(hsl.hue - m_hue) * kPeak);
    const float weight = index < 0 ? 0 : HueWeights()[index];
    if (weight <= kLeastHueWeight)
        return std::nullopt;

    const float kept = 1 - static_cast<float>(edge) * weight * m_strength * (1.0F / 256);
    hsl.saturation = std::clamp(kept * hsl.saturation, 0.0F, 1.0F);
    return HSLToRGB<Sample>(hsl);
}

/// Judges the balanced colour, and carries the change back as ratios to green, which keeps its value.
void FringeRemoval::RetouchBalanced(Rgba64::Pixel& pixel, int edge) const
{
    const auto weighted = [](int sample, double factor) {
        return KRTCore::Floor(static_cast<float>(sample * factor));
    };
    const auto& [red, green, blue] = *m_balance;
    const Rgb<int> before = {weighted(pixel.r, red), weighted(pixel.g, green), weighted(pixel.b, blue)};
    const std::optional<Rgb<std::uint16_t>> after = Desaturated<std::uint16_t>(before, edge);
    // A black channel has no ratio.
    if (!after || std::min({before.r, before.g, before.b, int{after->g}}) <= 0)
        return;

    const auto ratio = [](double to, double from) { return to / from; };
    const double againstGreen = 1 / ratio(after->g, before.g);
    pixel.r = KRTCore::Truncate<std::uint16_t>(ratio(after->r, before.r) * againstGreen * pixel.r);
    pixel.b = KRTCore::Truncate<std::uint16_t>(ratio(after->b, before.b) * againstGreen * pixel.b);
}

template <class Layout>
void FringeRemoval::RetouchRun(typename Layout::Pixel* pixels, const PixelRun& run) const
{
    for (int n = 0; n < run.count; ++n) {
        if (run.outside[n])
            continue;
        const Position position = run.planes[kGreenPlane][n];
        const int edge =
            m_edgeRow(KRTCore::Truncate(position.y))[KRTCore::Truncate(position.x)] * m_edgeFactor;
        if (edge == 0)
            continue;

        auto& pixel = pixels[n];
        if constexpr (std::is_same_v<Layout, Rgba64>) {
            if (m_balance) {
                RetouchBalanced(pixel, edge);
                continue;
            }
        }
        if (const auto colour = Desaturated<typename Layout::Sample>({pixel.r, pixel.g, pixel.b}, edge)) {
            pixel.r = colour->r;
            pixel.g = colour->g;
            pixel.b = colour->b;
        }
    }
}

void FringeRemoval::Retouch(const CDIBBits& out, const PixelRun& run) const
{
    VisitLayout<Bgr24, Bgra32, Rgba64>(m_format, [&]<class Layout>(Layout) {
        RetouchRun<Layout>(PixelRows<Layout>(out)[run.row] + run.firstColumn, run);
        return true;
    });
}

} // namespace geometry
