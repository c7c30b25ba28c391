#pragma once

#include "Common/KRTCore/Rounding.h"
#include "Common/PImage/core/PixelLayout.h"

#include <algorithm>

// What the two passes of the high-quality resampler share.
namespace Resample {

/// 8-bit samples are weighed with integers that have this many bits of fraction, 16-bit ones with floats.
inline constexpr int kIntWeightBits = 10;

template <class Layout>
using WeightFor = std::conditional_t<sizeof(typename Layout::Sample) == 1, int, float>;

template <class Weight, std::floating_point Real>
[[nodiscard]] Weight ToWeight(Real value)
{
    if constexpr (std::is_integral_v<Weight>)
        return KRTCore::Truncate(value * (1 << kIntWeightBits) + Real{0.5});
    else
        return static_cast<float>(value);
}

/// One axis of the job, in single precision.
class Axis {
public:
    Axis(int sourceSize, int targetSize)
        : m_sourceSize(sourceSize),
          m_targetSize(targetSize),
          m_ratio(static_cast<float>(sourceSize) / static_cast<float>(targetSize))
    {
    }

    [[nodiscard]] int SourceSize() const { return m_sourceSize; }
    [[nodiscard]] int TargetSize() const { return m_targetSize; }

    /// Where a line of the target lies in the source when the first lines of both coincide.
    [[nodiscard]] float Position(int line) const { return static_cast<float>(line) * m_ratio; }

    /// The same when their outer edges coincide.
    [[nodiscard]] float CentredPosition(int line) const { return Position(line) + (m_ratio - 1) * 0.5F; }

    [[nodiscard]] int Limit(int sourceLine) const { return std::clamp(sourceLine, 0, m_sourceSize - 1); }
    [[nodiscard]] int Nearest(float position) const { return Limit(KRTCore::RoundHalfAway(position)); }

private:
    int m_sourceSize;
    int m_targetSize;
    float m_ratio;
};

[[nodiscard]] inline float Distance(float position, int line)
{
    return std::abs(position - static_cast<float>(line));
}

/// The distance to the line `offset` from `centre`, for a far line counted on from the centre's neighbour.
[[nodiscard]] inline float SteppedDistance(float position, int centre, int offset)
{
    const int neighbour = std::clamp(offset, -1, 1);
    return Distance(position, centre + neighbour) + static_cast<float>(std::abs(offset - neighbour));
}

/// The kernel tables have this many entries for each unit of distance.
inline constexpr int kTableSteps = 256;

/// Lanczos-3 at a distance that is not negative, from a table.
template <class Weight>
[[nodiscard]] Weight Lanczos3Weight(float distance);

/// The Keys cubic with a = -0.5 at `step` / kTableSteps.
template <class Weight>
[[nodiscard]] Weight KeysWeight(int step);

/// The Mitchell-Netravali cubic at a distance that is not negative. A sharpness of 0 gives the B-spline, and
/// 1.5 the Catmull-Rom spline.
[[nodiscard]] float SharpnessCubic(float sharpness, float distance);

/// The length of a vector to within half a percent, by the iteration of Moler and Morrison.
[[nodiscard]] inline float ApproxHypot(float x, float y)
{
    constexpr double kNegligible = 0.01;
    float larger = std::max(std::abs(x), std::abs(y));
    float smaller = std::min(std::abs(x), std::abs(y));
    if (larger < kNegligible)
        return larger;
    for (float ratio = smaller / larger; ratio * ratio >= kNegligible; ratio = smaller / larger) {
        const float t = ratio * ratio / (ratio * ratio + 4);
        smaller *= t;
        larger *= 2 * t + 1;
    }
    return larger;
}

} // namespace Resample
