#pragma once

#include "Common/PImage/filters/sharpen/CUnsharpMaskParams.h"

#include <cstdint>
#include <vector>

// A sample moves away from its blur by their difference times a gain. The gain rises from 0 to the amount
// while the difference grows to the threshold, and then fades to 0 again over a band that the falloff sets.
// So a threshold spares grain, and the falloff spares edges that are strong already.
//
// The templates exist for 8-bit and 16-bit samples, and may sharpen a row in place.
namespace sharpen {

/// An amount as the divisors of the two slopes, with nine fractional bits. 0 leaves a slope without gain.
struct GainDivisors {
    int ramp = 0;
    int fade = 0;
};

/// What threshold and falloff make of the gain, whatever the amount.
class GainCurve {
public:
    GainCurve(const UnsharpMaskSettings& settings, int sampleMax);

    /// The greatest difference that may have a gain.
    [[nodiscard]] std::int64_t BandEnd() const { return m_peak + m_fadeBand; }

    [[nodiscard]] GainDivisors DivisorsFor(int amount) const;

    /// What is added to a sample that lies `difference` above its blur.
    [[nodiscard]] int Correction(int difference, GainDivisors divisors) const;

private:
    int m_sampleMax;
    int m_levelSize;     ///< One 8-bit level, in sample units.
    int m_threshold;     ///< In 8-bit levels.
    std::int64_t m_peak; ///< The threshold in sample units.
    int m_fadeBand;
};

/// The gain for one amount everywhere.
template <class Sample>
class UniformGain {
public:
    explicit UniformGain(const UnsharpMaskSettings& settings);

    void SharpenRow(const Sample* luma, const Sample* blurred, Sample* out, int width) const;

private:
    int m_reach;                    ///< Any greater difference has the correction of this one.
    std::vector<int> m_corrections; ///< For the differences from -m_reach to m_reach.
};

inline constexpr int kLeastLocalAmount = 1;
inline constexpr int kGreatestLocalAmount = 900;

/// The gain for an amount of each pixel's own, from kLeastLocalAmount to kGreatestLocalAmount.
template <class Sample>
class LocalGain {
public:
    explicit LocalGain(const UnsharpMaskSettings& settings);

    void SharpenRow(const Sample* luma, const Sample* blurred, const int* amounts, Sample* out,
                    int width) const;

private:
    GainCurve m_curve;
    std::vector<GainDivisors> m_divisors; ///< By amount.
};

} // namespace sharpen
