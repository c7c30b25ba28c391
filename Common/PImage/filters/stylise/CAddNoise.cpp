/*
 * Disturbs a 24-bit picture with seeded random noise, or replaces it by random greys. RunBasic
 * picks one of two row loops, and each draws from a single generator that lives for that call.
 * Rows therefore run in order and pixels from left to right, and a change in the number or order
 * of draws changes the picture that a seed gives.
 */
#include "Common/PImage/filters/stylise/CAddNoise.h"

#include "Common/KRTCore/Random.h"
#include "Common/PImage/framework/FilterFrame.h"

#include <cstdlib>
#include <random>

namespace {

using KRTCore::RandomGenerator;

/// Disturbs one pixel after another. How many numbers a pixel draws depends on the first, so no pixel can be
/// done before those ahead of it.
class Noise {
public:
    Noise(const AddNoiseSettings& settings, std::uint32_t seed)
        : m_settings(settings),
          m_amount(std::clamp(settings.amount, 1, 1000)),
          m_strength(std::clamp(settings.strength, 1, 255)),
          m_random(seed)
    {
    }

    // An untouched pixel costs one draw, a monochrome one two, a coloured one four and a tinted
    // one seven. The monochrome case returns before the tint, which it therefore ignores.
    Bgr24::Pixel Disturb(Bgr24::Pixel pixel)
    {
        // With nearTarget and an amount of 300, channel differences adding up to 101 give a
        // reluctance of 303, so the pixel stays as it is even when the draw is 0.
        if (m_amount < Reluctance(pixel) + m_random.Next() / 32)
            return pixel;

        int red = pixel.r + NextOffset();
        if (m_settings.monochrome)
            return Clamped(red, red, red);

        int green = pixel.g + NextOffset();
        int blue = pixel.b + NextOffset();
        if (m_settings.tint) {
            red += NextUpTo(m_settings.tintColour.Red());
            green += NextUpTo(m_settings.tintColour.Green());
            blue += NextUpTo(m_settings.tintColour.Blue());
        }
        return Clamped(red, green, blue);
    }

private:
    static Bgr24::Pixel Clamped(int red, int green, int blue)
    {
        const auto clamp = KRTCore::Saturate<std::uint8_t, int>;
        return MakePixel<Bgr24>(clamp(red), clamp(green), clamp(blue));
    }

    [[nodiscard]] int Reluctance(Bgr24::Pixel pixel) const
    {
        if (!m_settings.nearTarget)
            return 0;
        const Bgr24::Pixel target = m_settings.targetColour.ToPixel();
        return 3 *
               (std::abs(target.r - pixel.r) + std::abs(target.g - pixel.g) + std::abs(target.b - pixel.b));
    }

    // A tint channel of 0 would make the inner division one by zero, hence the lower bound of 1.
    int NextUpTo(int limit) { return m_random.Next() / (RandomGenerator::kMax / std::max(limit, 1)); }
    // For a strength of 10 the draw runs from 0 to about 20, and taking off 10 centres it on zero.
    int NextOffset() { return NextUpTo(2 * m_strength) - m_strength; }

    AddNoiseSettings m_settings;
    int m_amount;
    int m_strength;
    RandomGenerator m_random;
};

bool AddNoise(PixelRows<const Bgr24> in, PixelRows<Bgr24> out, Noise noise, const KRTCore::Progress& progress)
{
    const auto disturbRow = [&](int y) {
        const Bgr24::Pixel* from = in[y];
        std::generate_n(out[y], in.Width(), [&] { return noise.Disturb(*from++); });
    };
    return KRTCore::ForEachRow(in.AllRows().InOrder(), disturbRow, progress.EachRow(in.Height()));
}

bool FillUniformly(PixelRows<Bgr24> out, std::uint32_t seed, const KRTCore::Progress& progress)
{
    std::mt19937 engine(seed);
    const auto fillRow = [&](int y) {
        std::generate_n(out[y], out.Width(), [&] {
            // The cast keeps the low 8 bits of each 32-bit number.
            const auto grey = static_cast<std::uint8_t>(engine());
            return Bgr24::Pixel{grey, grey, grey};
        });
    };
    return KRTCore::ForEachRow(out.AllRows().InOrder(), fillRow, progress.EveryTenthRow(out.Height()));
}

} // namespace

CDIBPtr CAddNoise::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CAddNoiseParams>(params);
    if (!settings)
        return {};

    const std::uint32_t seed = std::clamp(settings->seed, 1, 999);
    return RenderLike<Bgr24>(source, [&](auto in, auto out) {
        return settings->uniformFill ? FillUniformly(out, seed, settings->progress)
                                     : AddNoise(in, out, Noise(*settings, seed), settings->progress);
    });
}

bool CAddNoise::CanRunInBands(const CFilterParams* params) const
{
    // Each band restarts the sequence, so a uniform fill done in bands would repeat the same greys
    // in every band.
    const auto* settings = ParamsAs<CAddNoiseParams>(params);
    return !settings || !settings->uniformFill;
}
