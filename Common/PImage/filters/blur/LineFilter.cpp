#include "Common/PImage/filters/blur/LineFilter.h"

#include "Common/KRTCore/Dispatch.h"
#include "Common/KRTCore/Rounding.h"

#include <algorithm>
#include <vector>

// The second difference of a tent is zero except at its ends and its peak. So a line needs two running
// values, the weighted sum and its slope, and four samples move both on by one position.
//
// In single precision every step's rounding stays in the sum, and shows in the picture. The order of the
// operations along a line is therefore fixed, a line cannot be cut into pieces, and speed has to come from
// running many lines at once.
namespace blur {

namespace {

template <class SampleType, Arithmetic Mode>
class RunningSums {
public:
    using Sample = SampleType;
    using Real = std::conditional_t<Mode == Arithmetic::DoubleRounded, double, float>;

    RunningSums(const LineBundle& bundle, const LineKernel& kernel, Real* sums, Real* slopes)
        : m_bundle(bundle),
          m_halfWidth(kernel.halfWidth),
          m_fraction(kernel.fraction),
          m_renormalise(kernel.renormalise),
          m_sums(sums),
          m_slopes(slopes)
    {
    }

    void operator()() const
    {
        Start(m_sums, m_slopes);
        for (int position = -2 * m_halfWidth - 1; position < 0; ++position)
            Approach(position, m_sums, m_slopes);
        for (int position = 0; position < m_bundle.length; ++position)
            Emit(position);
    }

private:
    /// The lanes at a position. Beyond its ends, a line repeats them.
    [[nodiscard]] const Sample* At(int position) const
    {
        const std::uint8_t* row = m_bundle.in.Unchecked(std::clamp(position, 0, m_bundle.length - 1));
        return reinterpret_cast<const Sample*>(row) + m_bundle.firstLane;
    }

    [[nodiscard]] Real TotalWeight() const
    {
        const std::int64_t half = m_halfWidth;
        return static_cast<Real>(2 * half + 1) * m_fraction + static_cast<Real>(half * half);
    }

    /// The whole part of the weight of the outermost taps on one side.
    [[nodiscard]] double WeightOfOuter(std::int64_t taps) const
    {
        if (taps <= 0)
            return 0;
        const std::int64_t ramp = (taps - 1) * taps / 2;
        const Real weight = static_cast<Real>(ramp) + static_cast<Real>(taps) * m_fraction;
        return static_cast<double>(KRTCore::Truncate<std::int64_t>(weight));
    }

    static Sample Mean(Real sum, Real weight)
    {
        if constexpr (Mode == Arithmetic::SingleTruncated)
            return KRTCore::Truncate<Sample>(sum / weight);
        else if constexpr (Mode == Arithmetic::SingleRounded)
            return KRTCore::Truncate<Sample>(sum * (1 / weight) + 0.5F);
        else
            return KRTCore::Truncate<Sample>(sum / weight + 0.5);
    }

    void Start(Real* __restrict sums, Real* __restrict slopes) const
    {
        const Sample* first = At(0);
        for (int i = 0; i < m_bundle.lanes; ++i) {
            sums[i] = first[i];
            slopes[i] = -first[i];
        }
    }

    /// A step before the line's start, while the kernel is still filling.
    void Approach(int position, Real* __restrict sums, Real* __restrict slopes) const
    {
        const Sample* entering = At(position + m_halfWidth);
        const Sample* centre = At(position);
        const Real peak = position >= -m_halfWidth ? 2 : 0;
        for (int i = 0; i < m_bundle.lanes; ++i) {
            sums[i] += m_fraction * entering[i] + slopes[i];
            slopes[i] = slopes[i] + entering[i] - peak * centre[i];
        }
    }

    /// A step on the line. `finish(sum, lane)` makes the sample.
    template <class Finish>
    void Advance(int position, Real* __restrict sums, Real* __restrict slopes, Sample* __restrict out,
                 Finish finish) const
    {
        const Sample* entering = At(position + m_halfWidth);
        const Sample* centre = At(position);
        const Sample* trailing = At(position - m_halfWidth);
        const Sample* leaving = At(position - m_halfWidth - 1);
        for (int i = 0; i < m_bundle.lanes; ++i) {
            sums[i] = sums[i] + (m_fraction * entering[i] + slopes[i]) - m_fraction * leaving[i];
            slopes[i] = slopes[i] + entering[i] + (trailing[i] - 2 * centre[i]);
            out[i] = finish(sums[i], i);
        }
    }

    void Emit(int position) const
    {
        Sample* out = reinterpret_cast<Sample*>(m_bundle.out.Unchecked(position)) + m_bundle.firstLane;
        const double before = WeightOfOuter(m_halfWidth - position);
        const double after = WeightOfOuter(position + m_halfWidth + 1 - m_bundle.length);
        if (!m_renormalise || before + after == 0) {
            const Real weight = TotalWeight();
            return Advance(position, m_sums, m_slopes, out, [=](Real sum, int) { return Mean(sum, weight); });
        }

        // The products are whole numbers that outgrow 32 bits. Doubles hold them exactly, and vectorise.
        const Real weight = TotalWeight() - static_cast<Real>(before + after);
        const Sample* first = At(0);
        const Sample* last = At(m_bundle.length - 1);
        Advance(position, m_sums, m_slopes, out, [=](Real sum, int i) {
            return Mean(sum - static_cast<Real>(before * first[i] + after * last[i]), weight);
        });
    }

    LineBundle m_bundle;
    int m_halfWidth;
    Real m_fraction;
    bool m_renormalise;
    Real* m_sums;
    Real* m_slopes;
};

template <class Sample, Arithmetic Mode>
void FilterLinesIn(const LineBundle& bundle, const LineKernel& kernel)
{
    using Sums = RunningSums<Sample, Mode>;
    std::vector<typename Sums::Real> sums(bundle.lanes);
    std::vector<typename Sums::Real> slopes(bundle.lanes);
    KRTCore::Dispatch(Sums(bundle, kernel, sums.data(), slopes.data()));
}

} // namespace

template <class Sample>
void FilterLines(const LineBundle& bundle, const LineKernel& kernel)
{
    switch (kernel.arithmetic) {
    case Arithmetic::SingleTruncated:
        return FilterLinesIn<Sample, Arithmetic::SingleTruncated>(bundle, kernel);
    case Arithmetic::SingleRounded:
        return FilterLinesIn<Sample, Arithmetic::SingleRounded>(bundle, kernel);
    case Arithmetic::DoubleRounded:
        return FilterLinesIn<Sample, Arithmetic::DoubleRounded>(bundle, kernel);
    }
}

template void FilterLines<std::uint8_t>(const LineBundle&, const LineKernel&);
template void FilterLines<std::uint16_t>(const LineBundle&, const LineKernel&);

} // namespace blur
