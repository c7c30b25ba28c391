/*
 * Resamples a picture by plain weighted sums, as a result for the tests to compare the filter
 * with. ReferenceResample chooses the kernel and the arithmetic, and ResampleColumns then filters
 * each source row into one target column and that column into the target's rows. Both passes go
 * through Weigh, with the indices and 16-bit fixed-point weights that TapsOf derives from Support
 * and KernelAt. The first pass already rounds and clamps its pixels, so swapping the passes could
 * change the result.
 */
#include "tests/Common/PImage/filters/resample/KernelReference.h"

#include "Common/PImage/core/Render.h"

#include <cmath>
#include <numbers>

namespace {

using enum ResampleMethod;
using Pixel = std::array<int, 4>;

struct Tap {
    int index;
    int weight;
};

double Support(ResampleMethod method)
{
    // Indexed by the enum's value, so the order must follow the enumerators, and a method beyond
    // the seven kernels must not get here.
    constexpr double kSupports[] = {0.5, 1, 1, 1.5, 2, 3, 2};
    return kSupports[static_cast<int>(method)];
}

double KernelAt(ResampleMethod method, double x)
{
    const double a = std::abs(x);
    const auto sinc = [](double t) {
        return t == 0 ? 1 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
    };
    // Half open, so that of two samples exactly on the edges one counts: 0.5 gives 1 and -0.5
    // gives 0. It has to precede the support test, which would drop both.
    if (method == Box)
        return -0.5 < x && x <= 0.5;
    if (a >= Support(method))
        return 0;
    switch (method) {
    case Triangle:
        return 1 - a;
    case Hermite:
        return 2 * a * a * a - 3 * a * a + 1;
    case Bell:
        return a < 0.5 ? 0.75 - a * a : 0.5 * (a - 1.5) * (a - 1.5);
    case BSpline:
        return a < 1 ? 0.5 * a * a * a - a * a + 2.0 / 3 : (2 - a) * (2 - a) * (2 - a) / 6;
    case Mitchell:
        return a < 1 ? 7.0 / 6 * a * a * a - 2 * a * a + 8.0 / 9
                     : -7.0 / 18 * a * a * a + 2 * a * a - 10.0 / 3 * a + 16.0 / 9;
    default:
        return sinc(a) * sinc(a / 3);
    }
}

// An enlargement centres its samples, while a reduction starts at source position 0. A reduction
// also widens the kernel by 1 / s: from 8 to 2 pixels, the box reaches 2 pixels to each side of 0
// and 4.
std::vector<Tap> TapsOf(ResampleMethod method, int n, int targetSize, int i)
{
    const double s = static_cast<double>(targetSize) / n;
    const double c = s >= 1 ? i * (1 / s) + (1 / s - 1) * 0.5 : i * (1 / s);
    const double w = s >= 1 ? Support(method) : Support(method) / s;
    std::vector<Tap> taps;
    double sum = 0;
    for (int j = static_cast<int>(std::ceil(c - w)); j <= std::floor(c + w); ++j) {
        const double weight = s >= 1 ? KernelAt(method, c - j) : KernelAt(method, (c - j) * s) * s;
        // The two ends mirror differently: -1 reads sample 1, while n reads n - 1 again. The clamp
        // below catches positions that still lie outside after one reflection.
        const int m = std::abs(j) >= n ? 2 * n - std::abs(j) - 1 : j;
        taps.push_back({std::min(std::abs(m), n - 1), static_cast<int>(weight * 65536 + 0.5)});
        sum += weight;
    }
    for (Tap& tap : taps)
        tap.weight = static_cast<int>(tap.weight * (1 / sum));
    return taps;
}

template <class Layout, class At>
Pixel Weigh(const std::vector<Tap>& taps, bool single, const At& at)
{
    const Pixel first = at(taps[0].index);
    bool flat = true;
    std::int64_t sums[4] = {};
    float singles[4] = {};
    for (const Tap& tap : taps) {
        const Pixel pixel = at(tap.index);
        flat = flat && pixel == first;
        for (int c = 0; c < Layout::kChannels; ++c) {
            sums[c] += std::int64_t{tap.weight} * pixel[c];
            singles[c] += static_cast<float>(tap.weight) * static_cast<float>(pixel[c]);
        }
    }
    // Truncated weights can add up to less than 65536, and 255 * 65535 >> 16 is 254, so equal
    // pixels are passed through unweighed.
    if (flat)
        return first;

    Pixel result = {};
    for (int c = 0; c < Layout::kChannels; ++c) {
        const std::int64_t value = single   ? std::llrint(singles[c] / 65535)
                                   : c == 3 ? std::llrint(static_cast<double>(sums[c]) * (1.0 / 65535))
                                            : sums[c] >> 16;
        // Lanczos3 and Mitchell have negative weights, so a sum can leave the range at either end.
        result[c] = static_cast<int>(std::clamp<std::int64_t>(value, 0, Layout::kMax));
    }
    return result;
}

template <class Layout>
void ResampleColumns(PixelRows<const Layout> in, PixelRows<Layout> out, ResampleMethod method, bool single)
{
    std::vector<std::vector<Tap>> rowTaps(out.Height());
    for (int y = 0; y < out.Height(); ++y)
        rowTaps[y] = TapsOf(method, in.Height(), out.Height(), y);

    std::vector<Pixel> column(in.Height());
    for (int x = 0; x < out.Width(); ++x) {
        const std::vector<Tap> taps = TapsOf(method, in.Width(), out.Width(), x);
        for (int y = 0; y < in.Height(); ++y) {
            column[y] = Weigh<Layout>(taps, single, [row = in.Samples(y)](int index) {
                Pixel pixel = {};
                std::copy_n(row + index * Layout::kChannels, Layout::kChannels, pixel.begin());
                return pixel;
            });
        }
        for (int y = 0; y < out.Height(); ++y) {
            const Pixel pixel = Weigh<Layout>(rowTaps[y], single, [&](int index) { return column[index]; });
            std::copy_n(pixel.begin(), Layout::kChannels, out.Samples(y) + x * Layout::kChannels);
        }
    }
}

} // namespace

CDIBPtr ReferenceResample(const CDIBPtr& source, const ResampleSettings& settings)
{
    // A kernel whose support exceeds the target's shorter side gives way to the box: Lanczos3,
    // with 3, does so for a target of 2 x 9.
    const bool tooWide = Support(settings.method) > std::min(settings.width, settings.height);
    const bool single = settings.useVectorUnit && source->GetFormat() == PF_RGBA64;
    const CDIBPtr target = NewDIB({settings.width, settings.height}, source->GetFormat());
    return RenderInto<Grey8, Grey16, Bgr24, Bgra32, Rgba64>(source, target, [&](auto in, auto out) {
        ResampleColumns(in, out, tooWide ? Box : settings.method, single);
        return true;
    });
}
