#pragma once

#include "Common/KRTCore/Rounding.h"
#include "Common/PImage/filters/geometry/PixelRun.h"

#include <algorithm>
#include <cstdint>
#include <vector>

/// The u that solves r = u + k u³. Of three real roots it is the middle one, which grows with r from 0.
[[nodiscard]] double SolveLensCubic(double k, double r);

namespace geometry {

/// The cubic lens model turned round, in steps of a tenth of a pixel of the canvas's diagonal.
class RadialTable {
public:
    /// `lookUps` is how many are to come. A small part of a vast canvas needs fewer than the table would have
    /// entries, and then each is solved when it is asked for.
    RadialTable(double k, double diagonal, std::int64_t lookUps);

    /// For radii of at most one diagonal: what the offset from the centre is to be multiplied by.
    void GetFactors(const RunArray<double>& radii, int count, RunArray<double>& factors) const
    {
        RunArray<int> steps;
        for (int n = 0; n < count; ++n)
            steps[n] = std::clamp(KRTCore::Truncate(static_cast<float>(m_steps * radii[n])), 0, m_steps);

        RunArray<float> entries;
        for (int n = 0; n < count; ++n)
            entries[n] = m_entries.empty() ? Solve(steps[n]) : m_entries[steps[n]];

        for (int n = 0; n < count; ++n)
            factors[n] = radii[n] > 0 ? entries[n] / radii[n] : 1;
    }

private:
    [[nodiscard]] float Solve(int step) const;

    double m_k;
    int m_steps;
    std::vector<float> m_entries;
};

} // namespace geometry
