/*
 * Lowers the sensitivity of the edge pass for a window of warm colours. A colour becomes two
 * log-opponent coordinates, redness and blueness, whose length is the chroma and whose angle is
 * the hue. Two overlapping sectors within the window get the lowest value.
 */
#include "Common/PImage/filters/resample/ColourWindow.h"

#include "Common/PImage/filters/resample/HighQualityKernels.h"

#include <array>

namespace Resample {
namespace {

/// A part of the plane of log-opponent colours, whose angles are in degrees.
struct Sector {
    float leastChroma, mostChroma;
    double firstHue, lastHue;

    [[nodiscard]] bool Contains(float chroma) const { return chroma >= leastChroma && chroma <= mostChroma; }
    [[nodiscard]] bool Contains(float chroma, double hue) const
    {
        return Contains(chroma) && hue >= firstHue && hue <= lastHue;
    }
};

constexpr Sector kWindow = {5, 130, 110, 170};
constexpr Sector kPaleHeart = {10, 60, 120, 150};
constexpr Sector kDeepHeart = {20, 120, 140, 160};
constexpr double kDegreesPerRadian = 57.29577951;

/// A logarithm that takes 0..255 to 0..255.
float LogLevel(int level)
{
    // Built once, on first use. Level 255 gives 106 * log10(256) = 255.27, which is cut to 255.
    static const auto table = [] {
        std::array<std::uint8_t, 256> levels;
        for (int n = 0; n < 256; ++n)
            levels[n] = KRTCore::Truncate<std::uint8_t>(106 * std::log10(n + 1.0));
        return levels;
    }();
    return table[level];
}

} // namespace

float EdgeSensitivity(int red, int green, int blue)
{
    const float redness = LogLevel(red) - LogLevel(green);
    const float blueness = LogLevel(blue) - (LogLevel(green) + LogLevel(red)) / 2;
    if (redness <= 0 || blueness >= 0) // The window lies within one quadrant.
        return kFullSensitivity;

    const float chroma = ApproxHypot(redness, blueness);
    // Testing the chroma alone first spares many colours the arctangent.
    if (!kWindow.Contains(chroma))
        return kFullSensitivity;

    // Red 200, green 120 and blue 80 have the log levels 244, 220 and 202. Redness is then 24,
    // blueness -30, chroma about 38 and hue about 141 degrees, which lies in the pale heart and
    // gives 1.
    const double hue = std::atan2(double{redness}, double{blueness}) * kDegreesPerRadian;
    if (!kWindow.Contains(chroma, hue))
        return kFullSensitivity;
    return kPaleHeart.Contains(chroma, hue) || kDeepHeart.Contains(chroma, hue) ? 1 : 1.5F;
}

} // namespace Resample
