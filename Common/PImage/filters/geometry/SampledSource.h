#pragma once

#include "Common/PImage/core/CDIBBits.h"
#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/filters/geometry/Sampling.h"

#include <vector>

namespace geometry {

/// A locked source and the way to read it. Samplers jump from row to row, so the rows are looked up once.
class SampledSource {
public:
    SampledSource(const CDIBBits& bits, const Sampling& sampling)
        : m_rows(bits.height), m_size{bits.width, bits.height}, m_sampling(sampling)
    {
        for (int y = 0; y < bits.height; ++y)
            m_rows[y] = bits.Row(y);
    }

    [[nodiscard]] Size GetSize() const { return m_size; }
    [[nodiscard]] const Sampling& GetSampling() const { return m_sampling; }

    /// The samples of a pixel, followed by the rest of its row.
    template <class Layout>
    [[nodiscard]] const typename Layout::Sample* At(int x, int y) const
    {
        return reinterpret_cast<const typename Layout::Sample*>(m_rows[y]) +
               std::ptrdiff_t{x} * Layout::kChannels;
    }

private:
    std::vector<const std::uint8_t*> m_rows;
    Size m_size;
    Sampling m_sampling;
};

} // namespace geometry
