#include "Common/PImage/filters/resample/DirectionalSharpening.h"

#include "Common/KRTCore/Rounding.h"
#include "Common/PImage/filters/resample/ResampleKernels.h"

namespace Resample {
namespace {

constexpr int kCentre = 2;
constexpr int kLast = 4;

// In 8-bit levels: the bend along the edge, and the slope across it, that count in full.
constexpr float kFullBend = 384;
constexpr float kFullSlope = 144;

/// The unit vector along the edge.
Vector Tangent(const Edge& edge)
{
    constexpr double kNoGradient = 1e-6;
    const auto [x, y] = edge.gradient;
    if (std::abs(y) < kNoGradient)
        return {0, x > 0 ? 1.0F : -1.0F};
    if (std::abs(x) < kNoGradient)
        return {1, 0};
    const float rise = std::abs(x) / edge.slope;
    return {std::abs(y) / edge.slope, (x < 0) == (y > 0) ? rise : -rise};
}

/// The patch between its pixels, by the bell. Beyond its border the outermost pixels repeat.
float Interpolate(const Patch& patch, float x, float y)
{
    const int column = KRTCore::RoundHalfAway(x);
    const int row = KRTCore::RoundHalfAway(y);
    const auto bell = [](float position, int line) {
        return BellFilter(position - static_cast<float>(line));
    };
    const double columnWeights[] = {bell(x, column - 1), bell(x, column), bell(x, column + 1)};

    double sum = 0;
    for (int r = row - 1; r <= row + 1; ++r) {
        const auto& values = patch[std::clamp(r, 0, kLast)];
        double rowSum = 0;
        for (int i = 0; i < 3; ++i)
            rowSum += columnWeights[i] * values[std::clamp(column - 1 + i, 0, kLast)];
        sum += bell(y, r) * rowSum;
    }
    return static_cast<float>(sum);
}

} // namespace

float SharpenAcrossEdge(const Patch& patch, const Edge& edge, float base, float sharpness, float level)
{
    const Vector tangent = Tangent(edge);
    const auto sample = [&](float along, float across) {
        return Interpolate(patch, kCentre + edge.offset.x + along * tangent.x - across * tangent.y,
                           kCentre + edge.offset.y + along * tangent.y + across * tangent.x);
    };
    const float before = sample(-1, 0);
    const float here = sample(0, 0);
    const float after = sample(1, 0);
    const float corners = sample(-1, -1) + sample(1, -1) + sample(-1, 1) + sample(1, 1);
    const float flanks = sample(0, -1) + sample(0, 1);

    // Where the edge bends, smoothing along it would round a corner off, so the ends count for less.
    const float bend = std::min(1.0F, std::abs(2 * here - before - after) / (kFullBend * level));
    const float middleWeight = bend + 1.0F / 3;
    const float endWeight = (1 - middleWeight) / 2;
    const float sides = corners * endWeight + flanks * middleWeight;
    const float middle = (before + after) * endWeight + here * middleWeight;

    const float steepness = std::min(1.0F, edge.slope / (kFullSlope * level) + bend);
    const float gain = sharpness / 3 + 1 + steepness + bend;
    const float sharpened = sides * (1 - gain) * 0.5F + middle * gain;

    const float coherence = edge.slope / edge.activity;
    const float strength = steepness * ((coherence * coherence) * (coherence * coherence));
    return strength >= 1 ? sharpened : (1 - strength) * base + strength * sharpened;
}

} // namespace Resample
