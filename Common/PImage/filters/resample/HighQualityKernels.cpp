/*
 * Supplies the weights of three resampling kernels. Lanczos-3 is read from a table, filled once
 * for each weight type, while the other two evaluate their polynomials at every call. The template
 * functions yield integers with kIntWeightBits of fraction or plain floats.
 */
#include "Common/PImage/filters/resample/HighQualityKernels.h"

#include <array>
#include <numbers>

namespace Resample {
namespace {

constexpr float kThird = 0.33333334F;
constexpr float kTableStep = 1.0F / kTableSteps;

/// The table ends a little before the kernel does, where its weights have all but vanished.
constexpr int kLanczos3TableSize = 738;

/// Through double precision, so that every run-time library gives the same float.
float Sine(float x)
{
    return static_cast<float>(std::sin(static_cast<double>(x)));
}

float Lanczos3Float(float x)
{
    const float a = std::abs(x);
    // At 0 the quotient below would be 0 / 0, so its limit of 1 is returned directly.
    if (a < 1e-6)
        return 1;
    if (a >= 3)
        return 0;
    const auto b = static_cast<float>(std::numbers::pi * a);
    const float c = b * kThird;
    return Sine(b) * Sine(c) / (c * b);
}

} // namespace

template <class Weight>
Weight Lanczos3Weight(float distance)
{
    static const auto table = [] {
        std::array<Weight, kLanczos3TableSize> weights;
        for (int step = 0; step < kLanczos3TableSize; ++step)
            weights[step] = ToWeight<Weight>(Lanczos3Float(static_cast<float>(step) * kTableStep));
        return weights;
    }();
    // Distance 1.5 reads entry 384. A negative distance would index before the table.
    const int step = KRTCore::Truncate(distance * kTableSteps);
    return step < kLanczos3TableSize ? table[step] : 0;
}

template <class Weight>
Weight KeysWeight(int step)
{
    if (step >= 2 * kTableSteps)
        return 0;
    // The coefficients are those of the other branch times 1024, plus 0.5 for rounding: step 128
    // is x = 0.5 and gives 576.5, cut to 576, which stands for 0.5625.
    if constexpr (std::is_integral_v<Weight>) {
        const float x = static_cast<float>(step) * kTableStep;
        return KRTCore::Truncate(x < 1 ? (1536 * x - 2560) * x * x + 1024.5F
                                       : ((2560 - 512 * x) * x - 4096) * x + 2048.5F);
    } else {
        const double x = static_cast<double>(step) / kTableSteps;
        return static_cast<float>(x < 1 ? (1.5 * x - 2.5) * x * x + 1 : ((2.5 - 0.5 * x) * x - 4) * x + 2);
    }
}

// The header only declares these templates, so a further weight type needs its own line here.
template int Lanczos3Weight<int>(float);
template float Lanczos3Weight<float>(float);
template int KeysWeight<int>(int);
template float KeysWeight<float>(int);

float SharpnessCubic(float sharpness, float distance)
{
    const float a = distance;
    const float t = sharpness * kThird;
    // The weight at distance 0 rises from 2/3 at sharpness 0 to 1 at sharpness 1.5.
    const float atCentre = t * 2 * kThird + 0.6666667F;
    if (a < 1)
        return (2 * t + 0.5F) * a * a * a - (sharpness + 1) * a * a + atCentre;
    if (a < 2)
        return (-4 * t - 1) * 0.16666667F * a * a * a + (sharpness + 1) * a * a + (-4 * t - 2) * a +
               2 * atCentre;
    return 0;
}

} // namespace Resample
