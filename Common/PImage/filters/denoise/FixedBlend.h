#pragma once

#include "Common/KRTCore/Rounding.h"

#include <algorithm>

namespace denoise {

/// Mixes a filtered sample with the unfiltered one, by a weight with 16 fractional bits. A weight above 1
/// overshoots the filtered sample, as far as the sample range allows.
class FixedBlend {
public:
    explicit FixedBlend(double weight)
        : m_weight(std::clamp(KRTCore::Truncate(weight * kOne + 0.5), -kHeaviest, kHeaviest))
    {
    }

    template <class Sample>
    Sample operator()(Sample filtered, Sample original) const
    {
        using Wide = std::conditional_t<sizeof(Sample) == 1, std::int32_t, std::int64_t>;
        const Wide change = (Wide{filtered - original} * m_weight + kOne / 2) >> kFractionBits;
        return KRTCore::Saturate<Sample>(original + change);
    }

private:
    static constexpr int kFractionBits = 16;
    static constexpr int kOne = 1 << kFractionBits;
    static constexpr int kHeaviest = 128 * kOne; ///< Times any change of an 8-bit sample, it fits 32 bits.

    int m_weight;
};

} // namespace denoise
