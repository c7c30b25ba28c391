/*
 * Resamples a picture by calculating each channel of each target pixel afresh from the source, as
 * a yardstick for the fast filter. PixelOf picks the path: a windowed average for strong
 * shrinking, a plain cubic for slight shrinking, and otherwise the cubic refined at edges. A Probe
 * does the work for one channel, with one Place for the column and one for the row. Results are
 * compared exactly, so the types, the rounding and the order of operations are part of the outcome
 * and must not be tidied up.
 */
#include "tests/Common/PImage/filters/resample/HighQualityReference.h"

#include "Common/PImage/core/Render.h"

#include <cmath>
#include <numbers>

namespace {

// Weight at distance `a` for sharpness `s`. At 0 this is the smoothing cubic B-spline, with
// weights 1/6, 2/3, 1/6 on a pixel's centre; at 1.5 it is the Catmull-Rom curve, with 0, 1, 0,
// which keeps source values.
float Cubic(float s, float a)
{
    const float t = s * 0.33333334F;
    const float constant = t * 2 * 0.33333334F + 0.6666667F;
    if (a < 1)
        return (2 * t + 0.5F) * a * a * a - (s + 1) * a * a + constant;
    return a < 2 ? (-4 * t - 1) * 0.16666667F * a * a * a + (s + 1) * a * a + (-4 * t - 2) * a + 2 * constant
                 : 0;
}

// The same curve as Cubic at sharpness 1.5, but read in steps of 1/256 and in double precision.
// From index 512, distance 2, it is zero.
double Keys(int index)
{
    const double x = index / 256.0;
    if (x < 1)
        return 1.5 * x * x * x - 2.5 * x * x + 1;
    return x < 2 ? -0.5 * x * x * x + 2.5 * x * x - 4 * x + 2 : 0;
}

float Lanczos(float distance)
{
    // The distance is cut to steps of 1/256. Index 0 has to return 1 by itself, since the formula
    // would divide zero by zero, and the curve ends at 737 / 256 = 2.88, short of 3.
    const int index = static_cast<int>(distance * 256);
    if (index == 0 || index > 737)
        return index == 0;
    const auto b = static_cast<float>(std::numbers::pi * (index / 256.0));
    const float c = b * 0.33333334F;
    return static_cast<float>(std::sin(double{b})) * static_cast<float>(std::sin(double{c})) / (c * b);
}

// A quadratic B-spline: the three nearest whole positions always get weights that add up to 1,
// such as 0.125, 0.75, 0.125.
double Bell(double x)
{
    const double a = std::abs(x);
    return a < 0.5 ? 0.75 - a * a : a < 1.5 ? 0.5 * (1.5 - a) * (1.5 - a) : 0;
}

// Approximates the root of x² + y² without a square root and stops once the smaller part is under
// a tenth of the larger. For 3 and 4 one round gives 4.986, so std::hypot would change results.
// The test on `large` also prevents a division by zero.
float Hypot(float x, float y)
{
    float large = std::max(std::abs(x), std::abs(y));
    float small = std::min(std::abs(x), std::abs(y));
    while (large >= 0.01 && (small / large) * (small / large) >= 0.01) {
        const float r = (small / large) * (small / large);
        small *= r / (r + 4);
        large *= 2 * (r / (r + 4)) + 1;
    }
    return large;
}

// Returns the divisor for the edge threshold: 1 or 1.5 for warm colours, 3 for the rest. Channels
// are compared on a logarithmic scale cut to whole numbers, and adding 1 keeps black defined. As
// `theta` must lie between 110 and 170 degrees, red has to exceed green, and blue has to lie below
// their mean.
float Sensitivity(int red, int green, int blue)
{
    const auto level = [](int n) { return static_cast<float>(static_cast<int>(106 * std::log10(n + 1))); };
    const float alpha = level(red) - level(green);
    const float beta = level(blue) - (level(green) + level(red)) / 2;
    const float rho = Hypot(alpha, beta);
    const double theta = std::atan2(double{alpha}, double{beta}) * 57.29577951;
    if (alpha > 130 || rho < 5 || rho > 130 || theta < 110 || theta > 170)
        return 3;
    if (rho >= 10 && rho <= 60 && theta >= 120 && theta <= 150)
        return 1;
    return rho >= 20 && rho <= 120 && theta >= 140 && theta <= 160 ? 1 : 1.5F;
}

/// Where one row or column of the target lies in the source.
struct Place {
    // `at` is the target pixel's centre in source pixels: with 12 to 36 and i = 5, `corner` is
    // 1.67, `at` is 1.33 and `centre` is 1. `at` stays above -0.5, so the cast rounds properly. A
    // source size of 2 would make `reach` zero, by which KeysIndex divides.
    Place(int i, int sourceSize, int targetSize)
        : size(sourceSize),
          ratio(static_cast<float>(sourceSize) / static_cast<float>(targetSize)),
          corner(static_cast<float>(i) * ratio),
          at(corner + (ratio - 1) * 0.5F),
          centre(std::min(static_cast<int>(at + 0.5), size - 1)),
          reach(static_cast<float>(std::min({2.0 * size / targetSize, size / 2.0 - 1, 16.0})))
    {
    }

    [[nodiscard]] float Direct(int k) const { return std::abs(at - static_cast<float>(centre + k)); }
    // Mathematically equal to Direct, but whole steps are added to the rounded distance of the
    // nearest neighbour, which can change the last bit of a float.
    [[nodiscard]] float Stepped(int k) const
    {
        return std::abs(k) < 2 ? Direct(k) : Direct(k < 0 ? -1 : 1) + static_cast<float>(std::abs(k) - 1);
    }
    // The sixth Lanczos tap goes to the side towards which the position leans, and to the right on
    // a tie.
    [[nodiscard]] int Far() const { return Direct(-1) < Direct(1) ? -3 : 3; }
    [[nodiscard]] int First() const { return std::max(static_cast<int>(corner - reach) + 1, 0); }
    [[nodiscard]] int Last() const { return std::min(static_cast<int>(corner + reach), size - 1); }
    // Stretches the curve so that its end, index 512, falls on `reach`.
    [[nodiscard]] int KeysIndex(int line) const
    {
        return static_cast<int>(std::abs(static_cast<float>(line) - corner) * (512 / reach));
    }

    // The initialisers build on one another in this order: `at` needs `corner` and `ratio`, and
    // `centre` needs `at`.
    int size;
    float ratio, corner, at;
    int centre;
    float reach;
};

/// One channel of one target pixel.
template <class Layout>
struct Probe {
    static constexpr bool kBytes = Layout::kMax == 255;
    // Thresholds are written for 8-bit values, and this scales them to 16-bit ones.
    static constexpr float kLevel = kBytes ? 1 : 256;
    using Weight = std::conditional_t<kBytes, int, float>;

    PixelRows<const Layout> in;
    Place x, y;
    int channel;
    float s;

    // For bytes, weights are whole 1024ths. The cast cuts towards zero, so -0.0625 becomes -63 and
    // not -64. Two such weights multiply to a scale of 1048576, and times 255 that still fits an
    // int.
    static Weight Weigh(double w) { return static_cast<Weight>(kBytes ? 1024 * w + 0.5 : w); }
    static float Unscaled(Weight sum) { return static_cast<float>(sum) / (kBytes ? 1048576 : 1); }
    static int Limited(float value) { return std::clamp(static_cast<int>(value), 0, Layout::kMax); }

    [[nodiscard]] int At(int column, int row) const
    {
        // Positions beyond the border repeat the border pixel. The column is limited before the
        // channel is added, so the channel stays right.
        const int sample = std::clamp(column, 0, x.size - 1) * Layout::kChannels + channel;
        return in.Samples(std::clamp(row, 0, y.size - 1))[sample];
    }
    // The row offset comes first, unlike in At.
    [[nodiscard]] int P(int r, int k) const { return At(x.centre + k, y.centre + r); }

    [[nodiscard]] int CubicValue() const
    {
        Weight sum = 0;
        for (int r = -2; r <= 2; ++r) {
            Weight row = 0;
            for (int k = -2; k <= 2; ++k)
                row += Weigh(Cubic(s, x.Stepped(k))) * P(r, k);
            sum += Weigh(Cubic(s, y.Stepped(r))) * row;
        }
        // Bytes are divided as integers, which cuts the fraction. At sharpness 0 the weights 171,
        // 683 and 171 add up to 1025, but a flat 255 gives 255.5 and still ends as 255.
        return Limited(static_cast<float>(kBytes ? sum / 1048576 : sum));
    }

    [[nodiscard]] int WindowedValue() const
    {
        float sum = 0, total = 0;
        for (int r = y.First(); r <= y.Last(); ++r) {
            float rowSum = 0, rowTotal = 0;
            for (int c = x.First(); c <= x.Last(); ++c) {
                const auto weight = static_cast<float>(Weigh(Keys(x.KeysIndex(c))));
                rowSum += weight * static_cast<float>(At(c, r));
                rowTotal += weight;
            }
            const auto weight = static_cast<float>(Weigh(Keys(y.KeysIndex(r))));
            sum += weight * rowSum;
            total += weight * rowTotal;
        }
        // An enlarged side can miss the source's columns: from 9 to 36, `reach` is 0.5, and target
        // column 2 has its corner at 0.5. Column 1 alone is in its window, at index 512 with
        // weight zero, so the nearest pixel is taken.
        if (total == 0)
            return At(static_cast<int>(x.corner + 0.5), static_cast<int>(y.corner + 0.5));
        return Limited(sum * (1 / total) + 0.5F);
    }

    /// The differences over `rows` and `columns` to either side, averaged by the bell.
    [[nodiscard]] float Gradient(int rows, int columns, bool magnitudes) const
    {
        Weight sum = 0;
        for (int k = -1; k <= 1; ++k) {
            Weight column = 0;
            for (int r = -1; r <= 1; ++r) {
                const int difference = P(r + rows, k + columns) - P(r - rows, k - columns);
                column += Weigh(Bell(y.Direct(r))) * (magnitudes ? std::abs(difference) : difference);
            }
            sum += Weigh(Bell(x.Direct(k))) * column;
        }
        return Unscaled(sum);
    }

    [[nodiscard]] float LanczosValue() const
    {
        Weight sum = 0;
        for (const int k : {-2, -1, 0, 1, 2, x.Far()}) {
            Weight column = 0;
            for (const int r : {-2, -1, 0, 1, 2, y.Far()})
                column += Weigh(Lanczos(y.Stepped(r))) * P(r, k);
            // The weights are not normalised. Here Stepped serves the far column alone, while the
            // rows above use it throughout, and this affects rounding.
            sum += Weigh(Lanczos(k == x.Far() ? x.Stepped(k) : x.Direct(k))) * column;
        }
        return Unscaled(sum);
    }

    // Reads the 5 × 5 patch around the centre, whose middle is (2, 2). Taps outside it repeat the
    // patch's edge, not the source's next pixels.
    [[nodiscard]] float Between(float column, float row) const
    {
        const int u = static_cast<int>(column + 0.5), v = static_cast<int>(row + 0.5);
        double sum = 0;
        for (int r = v - 1; r <= v + 1; ++r) {
            for (int k = u - 1; k <= u + 1; ++k) {
                sum += Bell(column - static_cast<float>(k)) * Bell(row - static_cast<float>(r)) *
                       P(std::clamp(r, 0, 4) - 2, std::clamp(k, 0, 4) - 2);
            }
        }
        return static_cast<float>(sum);
    }

    [[nodiscard]] float Directional(float gx, float gy, float q, float g, float base) const
    {
        float o = gx > 0 ? 1 : -1, omega = 0;
        if (std::abs(gy) >= 1e-6 && std::abs(gx) >= 1e-6) {
            // The sign makes (omega, o) run along the edge, at right angles to the gradient. In
            // `v`, `l` thus moves along the edge and `m` across it.
            o = std::abs(gx) / Hypot(gx, gy) * ((gx < 0) != (-gy < 0) ? -1 : 1);
            omega = std::abs(gy) / Hypot(gx, gy);
        } else if (std::abs(gy) >= 1e-6) {
            o = 0;
            omega = 1;
        }
        const float dx = x.at - static_cast<float>(x.centre), dy = y.at - static_cast<float>(y.centre);
        const auto v = [&](float l, float m) {
            return Between(2 + dx + l * omega - m * o, 2 + dy + l * o + m * omega);
        };
        // `kappa` measures how the values bend along the edge. At 0 the three samples of a line
        // count a third each; as it grows, the middle one gains weight.
        const float kappa = std::min(1.0F, std::abs(2 * v(0, 0) - v(-1, 0) - v(1, 0)) / (384 * kLevel));
        const float sigma = std::min(1.0F, q / (144 * kLevel) + kappa);
        const float strength = sigma * (((q / g) * (q / g)) * ((q / g) * (q / g)));
        const float dm = kappa + 1.0F / 3, dn = (1 - dm) / 2, gain = s / 3 + 1 + sigma + kappa;
        const float side = (v(-1, -1) + v(1, -1) + v(-1, 1) + v(1, 1)) * dn + (v(0, -1) + v(0, 1)) * dm;
        const float mid = (v(-1, 0) + v(1, 0)) * dn + v(0, 0) * dm;
        // `side` holds two lines and is halved, so the weights add up to 1. A gain above 1
        // subtracts the neighbouring lines and sharpens across the edge.
        const float t = side * (1 - gain) * 0.5F + mid * gain;
        return strength >= 1 ? t : (1 - strength) * base + strength * t;
    }

    [[nodiscard]] int Refined(int first, float lambda) const
    {
        int high = 0, low = Layout::kMax, n = 0;
        for (int i = 0; i < 9; ++i) {
            high = std::max(high, P(i / 3 - 1, i % 3 - 1));
            low = std::min(low, P(i / 3 - 1, i % 3 - 1));
        }
        if (static_cast<float>(high - low) <= lambda)
            return first;
        for (int i = 0; i < 25; ++i)
            n += P(i / 5 - 2, i % 5 - 2) == high || P(i / 5 - 2, i % 5 - 2) == low;

        // `lambda` is positive, so `high` and `low` differ here and `n` is at least 2. Many pixels
        // at the extremes raise `tau` and hold back the Lanczos value. `tau` starts at 64 levels
        // and `lambda` ends at 24, so the blend below never divides by zero.
        const float extremes = static_cast<float>(n - 2) * 1.2F;
        const float tau = extremes * extremes + 64 * kLevel + (s < 0.5 ? 128 * kLevel * (0.5F - s) : 0);
        const float mu =
            s >= 0.5 ? 48 * kLevel : std::max(48 * kLevel - 48 * kLevel * (0.5F - s), 24 * kLevel);
        const float absX = Gradient(0, 1, true), absY = Gradient(1, 0, true), g = Hypot(absX, absY);
        auto t = static_cast<float>(first);
        float a = absX, b = absY;
        if (g > lambda) {
            t = g >= tau ? LanczosValue() : t + (LanczosValue() - t) * (g - lambda) / (tau - lambda);
            if (g > mu) {
                a = Gradient(0, 1, false);
                b = Gradient(1, 0, false);
                t = Hypot(a, b) > mu ? Directional(a, b, Hypot(a, b), g, t) : t;
            }
        }
        // Overshoot is pulled back towards the brightest of the nine neighbours, the more so the
        // better the differences agree in sign.
        if (t > static_cast<float>(high)) {
            const float u = std::min(1.0F, Hypot(a / (absX + 1), b / (absY + 1)));
            t = (1 - u) * t + u * static_cast<float>(high);
        }
        return Limited(kBytes ? t + 0.5F : t);
    }
};

template <class Layout>
typename Layout::Pixel PixelOf(PixelRows<const Layout> in, int i, int j, const ResampleSettings& settings)
{
    const auto probe = [&](int channel) {
        return Probe<Layout>{in,
                             {i, in.Width(), settings.width},
                             {j, in.Height(), settings.height},
                             channel,
                             settings.sharpness};
    };
    const auto red = probe(Layout::kRed), green = probe(Layout::kGreen), blue = probe(Layout::kBlue);
    // In whole numbers, so exactly two thirds counts as strong: 27 to 18 compares 54 with 54. One
    // such side puts both on the windowed path.
    if (3 * settings.width <= 2 * in.Width() || 3 * settings.height <= 2 * in.Height())
        return MakePixel<Layout>(red.WindowedValue(), green.WindowedValue(), blue.WindowedValue(), 0);

    const int r = red.CubicValue(), g = green.CubicValue(), b = blue.CubicValue();
    if (settings.width < in.Width() || settings.height < in.Height())
        return MakePixel<Layout>(r, g, b, 0);

    const int shift = red.kBytes ? 0 : 8;
    // One threshold serves all three channels: a sensitivity of 3 gives 8 levels, and 1 gives 24,
    // so warm colours need more contrast before they are refined.
    const float lambda =
        24 * red.kLevel / (settings.colourWindow ? Sensitivity(r >> shift, g >> shift, b >> shift) : 3);
    return MakePixel<Layout>(red.Refined(r, lambda), green.Refined(g, lambda), blue.Refined(b, lambda), 0);
}

} // namespace

CDIBPtr ReferenceHighQuality(const CDIBPtr& source, const ResampleSettings& settings)
{
    const CDIBPtr target = NewDIBLike(source, {settings.width, settings.height});
    return RenderInto<Bgr24, Rgba64>(source, target, [&](auto in, auto out) {
        for (int j = 0; j < out.Height(); ++j) {
            for (int i = 0; i < out.Width(); ++i)
                out[j][i] = PixelOf(in, i, j, settings);
        }
        return true;
    });
}
