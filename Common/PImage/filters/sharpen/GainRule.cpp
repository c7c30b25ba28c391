/*
 * Works out in integers how far a sample moves away from its blur. GainCurve fixes the shape of
 * the gain from threshold and falloff, and DivisorsFor adds the amount by turning it into one
 * divisor for each slope. UniformGain tabulates the correction of every difference that matters
 * for a single amount, while LocalGain tabulates the divisors of each amount and computes the
 * correction per pixel.
 */
#include "Common/PImage/filters/sharpen/GainRule.h"

#include "Common/KRTCore/Rounding.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace sharpen {

namespace {

/// One, with the nine fractional bits of the divisors.
constexpr int kUnit = 512;
constexpr int kPercent = 100;

template <class Sample>
constexpr int kSampleMax = std::numeric_limits<Sample>::max();

/// Ties go away from zero. Dividing by 0 gives 0, where MulDiv's -1 would pass for a quotient.
std::int64_t DivideRounding(std::int64_t value, int divisor)
{
    if (divisor == 0)
        return 0;
    // Half the divisor is added away from zero before the division cuts off: 7 / 2 becomes 8 / 2 =
    // 4, and -7 / 2 becomes -8 / 2 = -4.
    const int half = divisor / 2;
    return ((value < 0) == (divisor < 0) ? value + half : value - half) / divisor;
}

int Divisor(int slopeLength, int amount)
{
    const std::int64_t divisor = DivideRounding(std::int64_t{slopeLength} * kUnit * kPercent, amount);
    // A divisor too great for an int stands for a gain next to nothing, and becomes 0, which means
    // none.
    return std::abs(divisor) <= std::numeric_limits<int>::max() ? static_cast<int>(divisor) : 0;
}

/// The falloff takes the square root of the band from 25 % to 65 % of the sample range.
int FadeBand(int falloff, int sampleMax)
{
    // A falloff of 50 gives a root of 1 - 0.55 = 0.45, and for 8-bit samples a band of 0.2025 *
    // 255, cut to 51.
    const double root = 1.0 - (75 - KRTCore::MulDiv(falloff, 40, kPercent)) * 0.01;
    return KRTCore::Truncate(root * root * sampleMax);
}

} // namespace

GainCurve::GainCurve(const UnsharpMaskSettings& settings, int sampleMax)
    : m_sampleMax(sampleMax),
      m_levelSize((sampleMax + 1) / 256),
      m_threshold(settings.threshold),
      m_peak(std::int64_t{settings.threshold} * m_levelSize),
      m_fadeBand(FadeBand(settings.falloff, sampleMax))
{
}

GainDivisors GainCurve::DivisorsFor(int amount) const
{
    return {Divisor(m_threshold, amount), Divisor(m_fadeBand, amount)};
}

int GainCurve::Correction(int difference, GainDivisors divisors) const
{
    // Held in 64 bits so that the products below are too: with 16-bit samples they outgrow an int.
    const std::int64_t distance = std::abs(difference);
    // With 8-bit samples, a threshold of 10, a falloff of 50 and an amount of 200, the divisors
    // are 2560 and 13056. A difference of 5 is on the ramp and gives 5 * 5 * 512 / 2560 = 5. One
    // of 20 is in the band, which ends at 61, and gives 20 * 41 * 512 / 13056, rounded to 32.
    const std::int64_t correction =
        distance <= m_peak
            ? DivideRounding(difference * distance * (kUnit / m_levelSize), divisors.ramp)
            : DivideRounding(difference * std::max<std::int64_t>(BandEnd() - distance, 0) * kUnit,
                             divisors.fade);
    return static_cast<int>(std::clamp<std::int64_t>(correction, -m_sampleMax, m_sampleMax));
}

template <class Sample>
UniformGain<Sample>::UniformGain(const UnsharpMaskSettings& settings)
{
    const GainCurve curve(settings, kSampleMax<Sample>);
    const GainDivisors divisors = curve.DivisorsFor(settings.amount);
    // One step past the band the correction is 0, so clamping a greater difference to the reach
    // gives 0 too. If the reach saturates instead, no difference can exceed it.
    m_reach = KRTCore::Saturate<Sample>(curve.BandEnd() + 1);
    m_corrections.resize(2 * m_reach + 1);
    for (int distance = 1; distance <= m_reach; ++distance) {
        m_corrections[m_reach + distance] = curve.Correction(distance, divisors);
        m_corrections[m_reach - distance] = -m_corrections[m_reach + distance];
    }
}

template <class Sample>
void UniformGain<Sample>::SharpenRow(const Sample* luma, const Sample* blurred, Sample* out, int width) const
{
    const int reach = m_reach;
    const int* corrections = m_corrections.data() + reach;
    for (int x = 0; x < width; ++x)
        out[x] =
            KRTCore::Saturate<Sample>(luma[x] + corrections[std::clamp(luma[x] - blurred[x], -reach, reach)]);
}

template <class Sample>
LocalGain<Sample>::LocalGain(const UnsharpMaskSettings& settings)
    : m_curve(settings, kSampleMax<Sample>), m_divisors(kGreatestLocalAmount + 1)
{
    // Entry 0 stays without gain. SharpenRow does not check its amounts, so they must lie within
    // these limits.
    for (int amount = kLeastLocalAmount; amount <= kGreatestLocalAmount; ++amount)
        m_divisors[amount] = m_curve.DivisorsFor(amount);
}

template <class Sample>
void LocalGain<Sample>::SharpenRow(const Sample* luma, const Sample* blurred, const int* amounts, Sample* out,
                                   int width) const
{
    for (int x = 0; x < width; ++x) {
        const int correction = m_curve.Correction(luma[x] - blurred[x], m_divisors[amounts[x]]);
        out[x] = KRTCore::Saturate<Sample>(luma[x] + correction);
    }
}

// The members are defined in this file, so other sample types would fail to link.
template class UniformGain<std::uint8_t>;
template class UniformGain<std::uint16_t>;
template class LocalGain<std::uint8_t>;
template class LocalGain<std::uint16_t>;

} // namespace sharpen
