#pragma once

#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/filters/resample/ContribLists.h"
#include "Common/PImage/filters/resample/ResampleMethod.h"

#include <cmath>

namespace Resample {

/// The weights of the kernel resampler are fixed-point numbers with this many bits of fraction.
inline constexpr int kWeightBits = 16;

struct Kernel {
    double (*valueAt)(double distance);
    double support; ///< The distance from which on the value is 0.
};

/// Stands here because the edge pass weighs with it pixel by pixel.
[[nodiscard]] inline double BellFilter(double x)
{
    const double a = std::abs(x);
    if (a < 0.5)
        return 0.75 - a * a;
    return a < 1.5 ? 0.5 * (a - 1.5) * (a - 1.5) : 0;
}

/// The kernel of the method, or the box when that kernel would reach beyond the whole target.
[[nodiscard]] Kernel ChooseKernel(ResampleMethod method, Size target);

/// The weights for one axis. Beyond its ends the source is mirrored.
[[nodiscard]] ContribLists<int> CalcContributions(const Kernel& kernel, int sourceSize, int targetSize);

} // namespace Resample
