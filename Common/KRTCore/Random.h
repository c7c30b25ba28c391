#pragma once

#include <cstdint>

namespace KRTCore {

/// The generator behind every random effect. One seed must always give one picture, so its sequence is fixed.
class RandomGenerator {
public:
    static constexpr int kMax = 32767;

    constexpr explicit RandomGenerator(std::uint32_t seed = 1) : m_state(seed) {}

    /// The next number, from 0 to kMax.
    constexpr int Next()
    {
        m_state = m_state * 214013U + 2531011U;
        return static_cast<int>(m_state >> 16) & kMax;
    }

private:
    std::uint32_t m_state;
};

} // namespace KRTCore
