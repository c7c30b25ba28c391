#include "Common/PImage/filters/convolve/CConvolve.h"

#include "Common/PImage/core/Render.h"

#include <cmath>
#include <numeric>
#include <span>

namespace {

using std::uint8_t;

/// What the settings come to.
struct Convolution {
    explicit Convolution(const ConvolveSettings& settings)
        : side(KRTCore::Truncate(std::sqrt(static_cast<double>(settings.kernel.size())))),
          half(side / 2),
          weights(std::span(settings.kernel).first(static_cast<std::size_t>(side) * side)),
          flatWeight(Total(weights)),
          divisor(settings.divisor),
          offset(settings.offset)
    {
        if (divisor == 0 || divisor == 1)
            divisor = Total(settings.kernel);
        if (divisor == 0)
            divisor = 1;
    }

    static std::int64_t Total(std::span<const int> values)
    {
        return std::accumulate(values.begin(), values.end(), std::int64_t{0});
    }

    /// Whether `Sum` holds every number on the way to a result, whatever the picture.
    template <class Sum>
    [[nodiscard]] bool FitsIn() const
    {
        double largest = std::abs(static_cast<double>(offset));
        for (const double weight : weights)
            largest += std::abs(weight) * Bgr24::kMax;
        return std::max(largest, std::abs(static_cast<double>(divisor))) <= std::numeric_limits<Sum>::max();
    }

    int side;
    int half;
    std::span<const int> weights;
    std::int64_t flatWeight;
    std::int64_t divisor;
    int offset;
};

template <class Sum>
void AddWeighted(const uint8_t* samples, Sum weight, Sum* __restrict sums, int count)
{
    for (int i = 0; i < count; ++i)
        sums[i] += weight * samples[i];
}

/// Rounds towards zero. Vector units cannot divide integers, but a real with twice the digits gives the same.
template <class Sum>
Sum Quotient(Sum sum, Sum divisor)
{
    if constexpr (sizeof(Sum) == sizeof(std::int64_t))
        return sum / divisor;
    else if constexpr (sizeof(Sum) == sizeof(std::int32_t))
        return KRTCore::Truncate<Sum>(static_cast<double>(sum) / divisor);
    else
        return KRTCore::Truncate<Sum>(static_cast<float>(sum) / divisor);
}

template <class Sum>
void StoreSums(const Sum* sums, Sum divisor, Sum offset, uint8_t* __restrict out, int count)
{
    for (int i = 0; i < count; ++i) {
        const Sum quotient = divisor == 1 ? sums[i] : Quotient(sums[i], divisor);
        out[i] = KRTCore::Saturate<uint8_t>(static_cast<Sum>(quotient + offset));
    }
}

/// How many samples at either end of a row belong to the border; all of them in a row of the border.
struct Border {
    int left;
    int right;

    Border(const PixelRows<const Bgr24>& in, int half, int y)
    {
        const bool inner = y >= half && y < in.Height() - half;
        right = inner ? half * Bgr24::kChannels : 0;
        left = inner ? right : in.SamplesPerRow();
    }
};

/// Adds up a row one weight at a time, so that every loop runs along it.
template <class Sum>
void ConvolveRow(PixelRows<const Bgr24> in, const Convolution* convolution, int y, Sum* sums, uint8_t* out)
{
    const auto [side, half, weights, flatWeight, divisor, offset] = *convolution;
    const int samples = in.SamplesPerRow();
    const Border border(in, half, y);
    const int innerEnd = samples - border.right;

    std::fill_n(sums, samples, 0);
    AddWeighted<Sum>(in.Samples(y), flatWeight, sums, border.left);
    AddWeighted<Sum>(in.Samples(y) + innerEnd, flatWeight, sums + innerEnd, border.right);
    for (int tap = 0; border.left < innerEnd && tap < std::ssize(weights); ++tap) {
        if (weights[tap] != 0) {
            AddWeighted<Sum>(in.Samples(y - half + tap / side) + tap % side * Bgr24::kChannels, weights[tap],
                             sums + border.left, innerEnd - border.left);
        }
    }
    StoreSums<Sum>(sums, divisor, offset, out, samples);
}

template <class Sum>
bool ConvolveRows(PixelRows<const Bgr24> in, PixelRows<Bgr24> out, const Convolution& convolution,
                  KRTCore::RowReporter report)
{
    const auto convolveShare = [&](KRTCore::RowShare& share) {
        std::vector<Sum> sums(in.SamplesPerRow());
        for (const int y : share)
            KRTCore::Dispatch<ConvolveRow<Sum>>(in, &convolution, y, sums.data(), out.Samples(y));
    };
    return KRTCore::ForEachShare(in.AllRows(), convolveShare, report);
}

bool CopyBorder(PixelRows<const Bgr24> in, PixelRows<Bgr24> out, int half, KRTCore::RowReporter report)
{
    const auto copyEnds = [&](int y) {
        const Border border(in, half, y);
        const int innerEnd = in.SamplesPerRow() - border.right;
        std::copy_n(in.Samples(y), border.left, out.Samples(y));
        std::copy_n(in.Samples(y) + innerEnd, border.right, out.Samples(y) + innerEnd);
    };
    return KRTCore::ForEachRow(in.AllRows().InOrder(), copyEnds, report);
}

bool ConvolveKernel24(PixelRows<const Bgr24> in, PixelRows<Bgr24> out, const CConvolveParams& params)
{
    const Convolution convolution(params);
    if (params.kernel.size() % 2 == 0 || in.Width() < convolution.side || in.Height() < convolution.side)
        return false;

    // The narrower the sums, the more of them fit into a vector.
    const auto convolveRows = convolution.FitsIn<std::int16_t>()   ? ConvolveRows<std::int16_t>
                              : convolution.FitsIn<std::int32_t>() ? ConvolveRows<std::int32_t>
                                                                   : ConvolveRows<std::int64_t>;
    const auto report = params.progress.EachRow(in.Height());
    return convolveRows(in, out, convolution, report) &&
           (!params.copyBorder || CopyBorder(in, out, convolution.half, report));
}

} // namespace

CDIBPtr CConvolve::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CConvolveParams>(params);
    if (!settings)
        return {};
    return RenderLike<Bgr24>(source, [&](auto in, auto out) { return ConvolveKernel24(in, out, *settings); });
}
