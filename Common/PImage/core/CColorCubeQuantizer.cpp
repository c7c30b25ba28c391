#include "Common/PImage/core/CColorCubeQuantizer.h"

#include "Common/KRTCore/Rounding.h"

#include <algorithm>

namespace {

constexpr int kBlue = Bgr24::kBlue, kGreen = Bgr24::kGreen, kRed = Bgr24::kRed;

// A matrix for each channel, so that the three do not step up in the same pixels. Blue's holds 26 and 50
// twice; evening that out would change existing results.
constexpr std::uint8_t kThresholds[3][8][8] = {
    {
        // Blue
        {44, 28, 35, 19, 47, 31, 32, 16},
        {4, 52, 11, 59, 7, 55, 8, 56},
        {36, 20, 43, 27, 39, 23, 50, 24},
        {14, 62, 1, 49, 13, 61, 2, 50},
        {46, 30, 33, 17, 45, 29, 34, 18},
        {6, 54, 9, 57, 5, 53, 10, 58},
        {38, 22, 41, 26, 37, 21, 42, 26},
        {12, 60, 3, 51, 15, 63, 0, 48},
    },
    {
        // Green
        {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37},
        {63, 31, 55, 23, 61, 29, 53, 21},
        {0, 32, 8, 40, 2, 34, 10, 42},
        {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38},
        {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},
    },
    {
        // Red
        {0, 32, 8, 40, 2, 34, 10, 42},
        {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38},
        {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},
        {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37},
        {63, 31, 55, 23, 61, 29, 53, 21},
    },
};

/// From 0 to 63. Row 0 of a bitmap meets row 1 of the matrix.
int Threshold(int channel, unsigned x, unsigned y)
{
    return kThresholds[channel][(y + 1) % 8][x % 8];
}

/// The pixel whose channels are `move(sample, channel)`, held within a byte.
template <class Move>
Bgr24::Pixel MoveSamples(Bgr24::Pixel pixel, const Move& move)
{
    const auto moved = [&](int sample, int channel) {
        return KRTCore::Saturate<std::uint8_t>(move(sample, channel));
    };
    return {moved(pixel.b, kBlue), moved(pixel.g, kGreen), moved(pixel.r, kRed)};
}

/// Takes each sample down or up to a multiple of 8, by how its low bits compare with the threshold.
Bgr24::Pixel DitherToFiveBits(Bgr24::Pixel pixel, int x, int y)
{
    return MoveSamples(pixel, [=](int sample, int channel) {
        // Nine times the low bits span the thresholds' range, and carry when they reach the threshold.
        const int carry = (9 * (sample & 7) + 64 - Threshold(channel, x, y)) >> 6;
        return ((sample >> 3) + carry) << 3;
    });
}

int EndColumn(int last, int width)
{
    return last == CColorCubeQuantizer::kRowEnd ? width : last + 1;
}

int NearestLevel(int sample, int levels)
{
    const auto upperBound = [=](int level) {
        return ((2 * level + 1) * 255 + levels - 1) / (2 * (levels - 1));
    };
    int level = 0;
    while (sample > upperBound(level))
        ++level;
    return level;
}

} // namespace

void CColorCubeQuantizer::MapRow(const Bgr24::Pixel* row, std::uint16_t* out, int y, int first,
                                 int last) const
{
    for (int x = first, end = EndColumn(last, m_width); x < end; ++x) {
        const Bgr24::Pixel pixel = DitherToFiveBits(row[x], x, y);
        out[x] = static_cast<std::uint16_t>(pixel.r >> 3 << 10 | pixel.g >> 3 << 5 | pixel.b >> 3);
    }
}

void CColorCubeQuantizer::MapRow(const Bgr24::Pixel* row, Bgr24::Pixel* out, int y, int first, int last) const
{
    for (int x = first, end = EndColumn(last, m_width); x < end; ++x)
        out[x] = DitherToFiveBits(row[x], x, y);
}

std::optional<ColourCube> ColourCube::Select(int colourCount)
{
    if (colourCount < 8 || colourCount > 256)
        return std::nullopt;
    // These use all 240 entries, which the rule below would not.
    if (colourCount == 240)
        return ColourCube({5, 8, 6});

    int side = 2;
    while ((side + 1) * (side + 1) * (side + 1) <= colourCount)
        ++side;

    // Entries to spare go to the channels in the order in which the eye cares about them.
    std::array levels = {side, side, side};
    for (const int channel : {kGreen, kRed, kBlue}) {
        std::array larger = levels;
        ++larger[channel];
        if (larger[kBlue] * larger[kGreen] * larger[kRed] > colourCount)
            break;
        levels = larger;
    }
    return ColourCube(levels);
}

std::vector<RgbQuad> ColourCube::GetPalette() const
{
    const auto sample = [this](int channel, int level) {
        return static_cast<std::uint8_t>(KRTCore::MulDiv(level, 255, m_levels[channel] - 1));
    };
    std::vector<RgbQuad> palette;
    for (int b = 0; b < m_levels[kBlue]; ++b) {
        for (int g = 0; g < m_levels[kGreen]; ++g) {
            for (int r = 0; r < m_levels[kRed]; ++r)
                palette.push_back({sample(kBlue, b), sample(kGreen, g), sample(kRed, r)});
        }
    }
    return palette;
}

std::uint8_t ColourCube::NearestIndex(Bgr24::Pixel pixel) const
{
    const int b = NearestLevel(pixel.b, m_levels[kBlue]);
    const int g = NearestLevel(pixel.g, m_levels[kGreen]);
    const int r = NearestLevel(pixel.r, m_levels[kRed]);
    return static_cast<std::uint8_t>((b * m_levels[kGreen] + g) * m_levels[kRed] + r);
}

std::uint8_t ColourCube::DitheredIndex(Bgr24::Pixel pixel, int x, int y) const
{
    // The thresholds move a sample by up to half the distance between two levels, either way.
    return NearestIndex(MoveSamples(pixel, [&](int sample, int channel) {
        return sample + 255 * (65 - 2 * Threshold(channel, x, y)) / (130 * (m_levels[channel] - 1));
    }));
}
