#include "Common/PImage/filters/geometry/RadialTable.h"

#include "Common/KRTCore/RowLoop.h"

#include <cmath>
#include <numbers>

namespace {

double CubeRoot(double value)
{
    return std::copysign(std::pow(std::abs(value), 1.0 / 3), value);
}

} // namespace

double SolveLensCubic(double k, double r)
{
    // Cardano's method for u³ + p u + q = 0.
    const double p = 1 / k, q = -r / k;
    const double discriminant = p * p * (p * (1.0 / 27)) + q * q * 0.25;
    if (discriminant > 0)
        return CubeRoot(std::sqrt(discriminant) - q / 2) + CubeRoot(-q / 2 - std::sqrt(discriminant));

    // The angle is at most 60 degrees, so the second of the three roots is always negative, and that makes
    // the third the one to take.
    const double modulus = std::sqrt(q * q * 0.25 - discriminant);
    const double angle = std::acos(std::clamp(-0.5 / modulus * q, -1.0, 1.0)) / 3;
    return -CubeRoot(modulus) * (std::cos(angle) - std::numbers::sqrt3 * std::sin(angle));
}

namespace geometry {

namespace {

constexpr double kStepsPerPixel = 10;

/// Solving the cubic takes about as long as this many pixels of a simple filter.
constexpr std::int64_t kCostOfEntry = 64;

} // namespace

RadialTable::RadialTable(double k, double diagonal, std::int64_t lookUps)
    : m_k(k), m_steps(KRTCore::Truncate(kStepsPerPixel * std::trunc(diagonal)))
{
    if (m_steps >= std::min<std::int64_t>(lookUps, std::numeric_limits<int>::max()))
        return;
    m_entries.resize(m_steps + 1);
    KRTCore::ForEachRow({0, m_steps + 1, kCostOfEntry}, [this](int step) { m_entries[step] = Solve(step); });
}

float RadialTable::Solve(int step) const
{
    return static_cast<float>(SolveLensCubic(m_k, static_cast<double>(step) / m_steps));
}

} // namespace geometry
