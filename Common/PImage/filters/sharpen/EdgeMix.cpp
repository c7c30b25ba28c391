/*
 * Decides pixel by pixel how much of a finished sharpening stays, by the steepness in the edge
 * mask. ApplyEdgeMask turns the mask's levels into a table of weights once, and each share of rows
 * then looks up its weights and either mixes source and result by them or paints them as grey. The
 * source must still hold the unsharpened pixels: mixing a picture with itself would change
 * nothing.
 */
#include "Common/PImage/filters/sharpen/EdgeMix.h"

#include "Common/PImage/core/Render.h"
#include "Common/PImage/filters/sharpen/StageProgress.h"
#include "Common/PImage/filters/sharpen/WorkArea.h"

#include <algorithm>
#include <cmath>

namespace sharpen {

namespace {

/// How much of the sharpening each pixel keeps, from 0 to 1.
class EdgeWeights {
public:
    // Starts with a weight of 1 for every level the mask's depth allows, so a strength of 0 or
    // less keeps the whole sharpening. The mask's bits are held by reference and must outlive this
    // object.
    EdgeWeights(const CDIBBits& mask, int strength) : m_mask(mask), m_ofLevel(1 << mask.bitsPerPixel, 1.0)
    {
        if (strength <= 0)
            return;

        // The curve leaves 0 at a steepness of 0.14 times the softness, and reaches 1 at 1.61 times.
        const double softness = strength * 0.01;
        const int maxLevel = static_cast<int>(m_ofLevel.size()) - 1;
        for (int level = 0; level <= maxLevel; ++level) {
            const double steepness = static_cast<double>(level) / maxLevel;
            // At a strength of 50 the softness is 0.5. Level 0 gives 1.3 - 1.5 = -0.2, which is
            // raised to 0, and level 128 of 255 gives 1.3 - 1.5 * 0.366, about 0.75.
            const double weight = 1.3 - 1.5 * std::exp(-(steepness / softness));
            // The curve only rises, and the levels from here on already hold 1.
            if (weight >= 1)
                break;
            m_ofLevel[level] = std::max(weight, 0.0);
        }
    }

    void ReadRow(int y, double* weights) const
    {
        if (m_mask.format == PF_GREY16)
            LookUp(PixelRows<const Grey16>(m_mask)[y], weights);
        else
            LookUp(PixelRows<const Grey8>(m_mask)[y], weights);
    }

private:
    void LookUp(const auto* levels, double* weights) const
    {
        // The table has an entry for each value a sample of the mask's depth can take, so the
        // index needs no check.
        std::transform(levels, levels + m_mask.width, weights,
                       [this](int level) { return m_ofLevel[level]; });
    }

    const CDIBBits& m_mask;
    std::vector<double> m_ofLevel;
};

template <class Layout>
typename Layout::Sample ToSample(double value)
{
    return KRTCore::RoundHalfEvenUpTo<Layout::kMax>(static_cast<float>(value));
}

/// The alpha is the same in both, so mixing it too changes nothing and lets the loop vectorise.
template <class Layout, class Sample = typename Layout::Sample>
void MixRow(const Sample* source, const double* weights, Sample* __restrict result, int width)
{
    // The result holds the sharpened sample on entry. A source of 100, a sharpened 140 and a
    // weight of 0.25 give 75 + 35 = 110.
    for (int x = 0; x < width; ++x, source += Layout::kChannels, result += Layout::kChannels) {
        for (int c = 0; c < Layout::kChannels; ++c)
            result[c] = ToSample<Layout>(source[c] * (1 - weights[x]) + result[c] * weights[x]);
    }
}

template <class Layout, class Sample = typename Layout::Sample>
void ShowRow(const double* weights, Sample* result, int width)
{
    // Fills the colour channels alone, so a fourth channel keeps what the result had. A weight of
    // 1 shows as white.
    for (int x = 0; x < width; ++x, result += Layout::kChannels)
        std::fill_n(result, Layout::kColourChannels, ToSample<Layout>(weights[x] * Layout::kMax));
}

} // namespace

bool ApplyEdgeMask(const CDIBPtr& source, const Rect& area, const CDIBPtr& result, const CDIBPtr& mask,
                   const CUnsharpMaskParams& params)
{
    const std::optional<CDIBBits> maskBits = mask ? mask->LockBits() : std::nullopt;
    if (!maskBits)
        return false;

    const EdgeWeights edges(*maskBits, params.edgeMaskStrength);
    const auto pass = [&]<class Layout>(PixelRows<const Layout> whole, PixelRows<Layout> out) {
        const AreaRows<Layout> in(whole, area);
        const auto mixRows = [&](KRTCore::RowShare& share) {
            // One buffer for each share, as shares may run side by side; the table in edges is
            // only read.
            std::vector<double> weights(out.Width());
            for (const int y : share) {
                edges.ReadRow(y, weights.data());
                if (params.showEdgeMask)
                    ShowRow<Layout>(weights.data(), out.Samples(y), out.Width());
                else
                    KRTCore::Dispatch<MixRow<Layout>>(in.Samples(y), weights.data(), out.Samples(y),
                                                      out.Width());
            }
        };
        return KRTCore::ForEachShare(out.AllRows(), mixRows,
                                     StageReporter(Stage::EdgeMix, params.progress, out.Height()));
    };
    return RenderInto<Grey8, Grey16, Bgr24, Bgra32, Rgba64>(source, result, pass) != nullptr;
}

} // namespace sharpen
