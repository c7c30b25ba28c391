#pragma once

#include "Common/PImage/filters/geometry/PixelRun.h"

#include <cstdint>
#include <cstring>

namespace geometry {

/// The square of source pixels around each position of a run.
///
/// The squares lie anywhere in the source, so they are first copied here, a word at a time and with like
/// words side by side. The arithmetic then runs along the run, one pixel to a vector lane, and each pixel's
/// sum keeps the order that it would have alone.
template <class Layout, int Side>
class Taps {
public:
    using Sample = typename Layout::Sample;

    /// Takes one row of pixel n's square.
    void SetRow(int n, int row, const Sample* samples)
    {
        for (int word = 0; word < kWordsPerRow; ++word) {
            const int first = word * kSamplesPerWord;
            Word value = 0;
            if (first + kSamplesPerWord <= kSamplesPerRow) {
                std::memcpy(&value, samples + first, sizeof value);
            } else {
                // A part of a word would be copied through memory, and stall the load that follows.
                for (int k = 0; first + k < kSamplesPerRow; ++k)
                    value |= Word{samples[first + k]} << k * kSampleBits;
            }
            m_words[row][word][n] = value;
        }
    }

    [[nodiscard]] int At(int n, int column, int row, int channel) const
    {
        const unsigned sample = column * Layout::kChannels + channel;
        const Word word = m_words[row][sample / kSamplesPerWord][n];
        return static_cast<int>(word >> sample % kSamplesPerWord * kSampleBits & Layout::kMax);
    }

private:
    using Word = std::uint32_t;

    static constexpr int kSampleBits = 8 * sizeof(Sample);
    static constexpr int kSamplesPerWord = sizeof(Word) / sizeof(Sample);
    static constexpr int kSamplesPerRow = Side * Layout::kChannels;
    static constexpr int kWordsPerRow = (kSamplesPerRow + kSamplesPerWord - 1) / kSamplesPerWord;

    RunArray<Word> m_words[Side][kWordsPerRow];
};

} // namespace geometry
