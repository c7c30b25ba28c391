/*
 * Turns a resampling method into a weight function with its radius, and that kernel into
 * fixed-point source weights for the lines of one target axis. CalcContributions samples the
 * function around each target line's centre and folds indices beyond the source back inside
 * through Reflect. No state is kept between calls.
 */
#include "Common/PImage/filters/resample/ResampleKernels.h"

#include "Common/KRTCore/Rounding.h"

#include <numbers>

namespace Resample {
namespace {

double BoxFilter(double x)
{
    // Open on the left and closed on the right, so a centre midway between two lines takes one of
    // them, not both.
    return x > -0.5 && x <= 0.5 ? 1 : 0;
}

double TriangleFilter(double x)
{
    const double a = std::abs(x);
    return a < 1 ? 1 - a : 0;
}

double HermiteFilter(double x)
{
    const double a = std::abs(x);
    return a < 1 ? 2 * a * a * a - 3 * a * a + 1 : 0;
}

double BSplineFilter(double x)
{
    const double a = std::abs(x);
    if (a < 1)
        return 0.5 * a * a * a - a * a + 2.0 / 3;
    return a < 2 ? (2 - a) * (2 - a) * (2 - a) / 6 : 0;
}

/// The Mitchell-Netravali cubic with B = C = 1/3.
double MitchellFilter(double x)
{
    const double a = std::abs(x);
    if (a < 1)
        return 7.0 / 6 * a * a * a - 2 * a * a + 8.0 / 9;
    return a < 2 ? -7.0 / 18 * a * a * a + 2 * a * a - 10.0 / 3 * a + 16.0 / 9 : 0;
}

double Sinc(double t)
{
    return t == 0 ? 1 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
}

double Lanczos3Filter(double x)
{
    const double a = std::abs(x);
    return a < 3 ? Sinc(a) * Sinc(a / 3) : 0;
}

Kernel KernelOf(ResampleMethod method)
{
    switch (method) {
    case ResampleMethod::Box:
        return {BoxFilter, 0.5};
    case ResampleMethod::Triangle:
        return {TriangleFilter, 1};
    case ResampleMethod::Hermite:
        return {HermiteFilter, 1};
    case ResampleMethod::Bell:
        return {BellFilter, 1.5};
    case ResampleMethod::BSpline:
        return {BSplineFilter, 2};
    case ResampleMethod::Mitchell:
        return {MitchellFilter, 2};
    default:
        return {Lanczos3Filter, 3};
    }
}

/// Mirrors about the first line, and about the far side of the last. A source that is narrower than the
/// kernel may be missed even so.
int Reflect(std::int64_t line, std::int64_t size)
{
    line = std::abs(line);
    // With a size of 5, line -1 has become 1 by now, while 5 turns into 4 and 6 into 3.
    if (line >= size)
        line = std::abs(2 * size - line - 1);
    return static_cast<int>(std::min(line, size - 1));
}

} // namespace

Kernel ChooseKernel(ResampleMethod method, Size target)
{
    const Kernel kernel = KernelOf(method);
    return kernel.support > std::min(target.width, target.height) ? KernelOf(ResampleMethod::Box) : kernel;
}

ContribLists<int> CalcContributions(const Kernel& kernel, int sourceSize, int targetSize)
{
    using KRTCore::Floor;
    using KRTCore::Truncate;

    // A reduction widens the kernel, and lines up the first pixels rather than the pictures' edges.
    const double scale = static_cast<double>(targetSize) / sourceSize;
    const double squeeze = std::min(scale, 1.0);
    const double reach = kernel.support / squeeze;
    const double step = 1 / scale;
    // Enlarged twofold, the step is 0.5 and the offset -0.25, so the first two target lines centre
    // on -0.25 and 0.25.
    const double offset = scale < 1 ? 0 : (step - 1) * 0.5;

    const auto fill = [&](int position, ResampleContrib<int>* entries) {
        const double centre = position * step + offset;
        const auto last = Floor<std::int64_t>(centre + reach);
        std::size_t count = 0;
        double sum = 0;
        // The start is the centre less the reach, rounded up: for -0.25 and a reach of 1 the lines
        // run from -1 to 0.
        for (auto line = -Floor<std::int64_t>(reach - centre); line <= last; ++line) {
            const double weight = kernel.valueAt((centre - static_cast<double>(line)) * squeeze) * squeeze;
            entries[count++] = {Reflect(line, sourceSize), Truncate(weight * (1 << kWeightBits) + 0.5)};
            sum += weight;
        }
        // The sampled weights need not add up to 1. Dividing by their sum keeps flat areas at
        // their brightness, but for what truncation loses.
        for (ResampleContrib<int>& entry : std::span(entries, count))
            entry.weight = Truncate(entry.weight * (1 / sum));
        return count;
    };
    // Room for the longest list: a span of 2 × reach holds at most one line more than its length,
    // so 7 for a reach of 3.
    return {targetSize, Truncate<std::size_t>(2 * reach + 1.5), fill};
}

} // namespace Resample
