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

template <class Layout>
bool SplitTone(PixelRows<const Layout> in, PixelRows<Layout> out, const CSplitToneParams& params)
{
    using Sample = typename Layout::Sample;
    constexpr int kWhite = Layout::kMax;
    [[maybe_unused]] const CLCELightCurve localContrast; // Read on every run, though no tone depends on it.

    const Tint shadow(params.shadowHue, params.shadowSaturation);
    const Tint highlight(params.highlightHue, params.highlightSaturation);
    std::vector<Level> levels(kWhite + 1);
    for (int i = 0; i <= kWhite; ++i) {
        const float lightness = static_cast<float>(i) / kWhite;
        levels[i] = {shadow.Added<Sample>(lightness), highlight.Added<Sample>(lightness),
                     ShadowWeight(i, kWhite, params.balance)};
    }

    const auto tone = [table = levels.data(), shadowKept = shadow.Kept(),
                       highlightKept = highlight.Kept()](typename Layout::Pixel pixel) {
        const int span =
            std::max(std::max(pixel.r, pixel.g), pixel.b) + std::min(std::min(pixel.r, pixel.g), pixel.b);
        const Level& level = table[KRTCore::RoundHalfEven<Sample>(kWhite * (span * (1.0F / (2 * kWhite))))];
        const auto mix = [&](float value, float shadowAdded, float highlightAdded) {
            const float dark = shadowAdded + value * shadowKept;
            const float light = highlightAdded + value * highlightKept;
            const double mixed = light * (1 - level.shadowWeight) + dark * level.shadowWeight;
            return KRTCore::RoundHalfEven<Sample>(static_cast<float>(mixed));
        };
        return WithColour(pixel, mix(pixel.r, level.shadow.r, level.highlight.r),
                          mix(pixel.g, level.shadow.g, level.highlight.g),
                          mix(pixel.b, level.shadow.b, level.highlight.b));
    };
    return TransformPixels(in, out, tone, params.progress.EachRow(in.Height(), 1));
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
