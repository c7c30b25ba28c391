#include "Common/PImage/filters/colour/CSplitTone.h"

#include "Common/PImage/core/Hsl.h"
#include "Common/PImage/filters/colour/CLCELightCurve.h"
#include "Common/PImage/framework/FilterFrame.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

/// How much of the shadow tint a level gets; the rest is the highlight tint's. The balance gives one end of
/// the scale wholly to one tint, whose hold falls off beyond that plateau as a Gaussian.
double ShadowWeight(int level, int white, int balance)
{
    constexpr double kFallOff = -10.716735253772292; // -1 / (2 sigma^2) for a sigma of 0.216.
    const float position = balance + 50.0F;
    const bool highlightsLead = position >= 50;
    const double plateau = std::abs(position - 50) * 0.02F * 0.75 + 0.25;
    const double beyond = (highlightsLead ? white - level : level) * (1.0 / white) - plateau;
    const double hold = beyond < 0 ? 1.0 : std::pow(std::numbers::e, beyond * beyond * kFallOff);
    return highlightsLead ? 1.0 - hold : hold;
}

/// One of the two tints.
class Tint {
public:
    Tint(int degrees, int saturation) : m_hue(degrees * (1.0F / 360)), m_strength(saturation * 0.0075F) {}

    /// The share of its own colour that a pixel keeps.
    [[nodiscard]] float Kept() const { return 1 - m_strength; }

    /// What is added to that: the tint's share of the purest colour of that lightness.
    template <class Sample>
    [[nodiscard]] Rgb<float> Added(float lightness) const
    {
        const float max = m_hue == kNoHue ? lightness : std::min(2 * lightness, 1.0F);
        const auto [r, g, b] = HueToRGB<Sample>(m_hue, 2 * lightness - max, max);
        return {r * m_strength, g * m_strength, b * m_strength};
    }

private:
    float m_hue;
    float m_strength;
};

/// All that depends only on a pixel's lightness.
struct Level {
    Rgb<float> shadow;
    Rgb<float> highlight;
    double shadowWeight;
};

template <class Sample>
std::vector<Level> LevelsOf(Tint shadow, Tint highlight, int balance)
{
    constexpr int kWhite = std::numeric_limits<Sample>::max();
    std::vector<Level> levels(kWhite + 1);
    for (int i = 0; i <= kWhite; ++i) {
        const float lightness = static_cast<float>(i) / kWhite;
        levels[i] = {shadow.Added<Sample>(lightness), highlight.Added<Sample>(lightness),
                     ShadowWeight(i, kWhite, balance)};
    }
    return levels;
}

template <class Layout>
typename Layout::Sample LightnessOf(typename Layout::Pixel pixel)
{
    const int r = pixel.r, g = pixel.g, b = pixel.b;
    const int sum = std::max(std::max(r, g), b) + std::min(std::min(r, g), b);
    return KRTCore::RoundHalfEven<typename Layout::Sample>(Layout::kMax * (sum * (0.5F / Layout::kMax)));
}

constexpr int kRun = 256;

/// Tones up to kRun pixels. The look-ups have a loop to themselves, so that the other two vectorise.
template <class Layout>
void ToneRun(const typename Layout::Pixel* in, typename Layout::Pixel* out, int count, const Level* levels,
             float shadowKept, float highlightKept)
{
    typename Layout::Sample lightness[kRun];
    for (int x = 0; x < count; ++x)
        lightness[x] = LightnessOf<Layout>(in[x]);

    Rgb<float> shadow[kRun], highlight[kRun];
    double weight[kRun];
    for (int x = 0; x < count; ++x) {
        const Level& level = levels[lightness[x]];
        shadow[x] = level.shadow;
        highlight[x] = level.highlight;
        weight[x] = level.shadowWeight;
    }

    for (int x = 0; x < count; ++x) {
        const auto mix = [&](float value, float shadowAdded, float highlightAdded) {
            const float dark = shadowAdded + value * shadowKept;
            const float light = highlightAdded + value * highlightKept;
            const double mixed = light * (1 - weight[x]) + dark * weight[x];
            return KRTCore::RoundHalfEven<typename Layout::Sample>(static_cast<float>(mixed));
        };
        out[x] =
            WithColour(in[x], mix(in[x].r, shadow[x].r, highlight[x].r),
                       mix(in[x].g, shadow[x].g, highlight[x].g), mix(in[x].b, shadow[x].b, highlight[x].b));
    }
}

template <class Layout>
bool SplitTone(PixelRows<const Layout> in, PixelRows<Layout> out, const CSplitToneParams& params)
{
    [[maybe_unused]] const CLCELightCurve localContrast; // Read on every run, though no tone depends on it.

    const Tint shadow(params.shadowHue, params.shadowSaturation);
    const Tint highlight(params.highlightHue, params.highlightSaturation);
    const std::vector<Level> levels = LevelsOf<typename Layout::Sample>(shadow, highlight, params.balance);
    const auto toneRow = [&](int y) {
        for (int x = 0; x < in.Width(); x += kRun)
            KRTCore::Dispatch<ToneRun<Layout>>(in[y] + x, out[y] + x, std::min(kRun, in.Width() - x),
                                               levels.data(), shadow.Kept(), highlight.Kept());
    };
    return KRTCore::ForEachRow(in.AllRows(), toneRow, params.progress.EachRow(in.Height(), 1));
}

} // namespace

CDIBPtr CSplitTone::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CSplitToneParams>(params);
    if (!settings || !source || !IsFormatSupported(source->GetFormat(), params))
        return {};
    if (settings->shadowSaturation == 0 && settings->highlightSaturation == 0)
        return source;
    return RenderLike<Rgba64, Bgr24>(source,
                                     [&](auto in, auto out) { return SplitTone(in, out, *settings); });
}
