#include "Common/PImage/filters/convolve/CConvolve.h"

#include "Common/PImage/core/Render.h"

#include <bit>
#include <cmath>
#include <numeric>
#include <span>

namespace {

using std::int16_t;
using std::int32_t;
using std::int64_t;
using std::uint8_t;
using SourceRows = PixelRows<const Bgr24>;

/// A weight, and where its sample lies from the one being computed.
struct Tap {
    int rows = 0;
    int samples = 0;
    int64_t weight = 0;
};

constexpr std::size_t kTapsPerGroup = 3;

/// Taps that are added in one sweep over the sums. Spare ones weigh nothing.
using TapGroup = std::array<Tap, kTapsPerGroup>;

int64_t Total(std::span<const int> weights)
{
    return std::accumulate(weights.begin(), weights.end(), int64_t{0});
}

/// The taps of a square kernel that weigh something.
std::vector<TapGroup> GroupTaps(std::span<const int> weights, int side)
{
    std::vector<TapGroup> groups;
    std::size_t taps = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        if (weights[i] == 0)
            continue;
        if (taps % kTapsPerGroup == 0)
            groups.emplace_back();
        const int half = side / 2;
        groups.back()[taps++ % kTapsPerGroup] = {i / side - half, (i % side - half) * Bgr24::kChannels,
                                                 weights[i]};
    }
    return groups;
}

/// How far from 0 the taps can take a sum.
int64_t Reach(const TapGroup& taps)
{
    int64_t reach = 0;
    for (const Tap& tap : taps)
        reach += std::abs(tap.weight) * Bgr24::kMax;
    return reach;
}

int64_t DivisorOf(const ConvolveSettings& settings)
{
    if (settings.divisor != 0 && settings.divisor != 1)
        return settings.divisor;
    const int64_t total = Total(settings.kernel);
    return total != 0 ? total : 1;
}

/// What the settings come to.
struct Convolution {
    int half;
    std::vector<TapGroup> inner;
    TapGroup border; ///< All the weight on the pixel itself.
    int64_t divisor;
    int offset;
};

/// Divides towards zero. Vector units cannot, so sums narrower than 64 bits are multiplied by a reciprocal
/// that is rounded up, and has enough digits to give the exact quotient of any of them.
template <class Sum>
class Divider {
public:
    explicit Divider(Sum divisor) : m_divisor(divisor)
    {
        if constexpr (kByReciprocal) {
            const std::uint64_t magnitude = std::abs(divisor);
            m_shift = std::numeric_limits<Sum>::digits + std::bit_width(magnitude - 1);
            m_reciprocal = static_cast<Unsigned>(((std::uint64_t{1} << m_shift) - 1) / magnitude + 1);
        }
    }

    Sum operator()(Sum sum) const
    {
        if constexpr (kByReciprocal) {
            const Product magnitude = static_cast<Unsigned>(std::abs(sum));
            const auto quotient = static_cast<Sum>(magnitude * m_reciprocal >> m_shift);
            return (sum ^ m_divisor) < 0 ? -quotient : quotient;
        } else {
            return sum / m_divisor;
        }
    }

private:
    static constexpr bool kByReciprocal = sizeof(Sum) < sizeof(int64_t);
    using Unsigned = std::make_unsigned_t<Sum>;
    using Product = std::conditional_t<sizeof(Sum) == 2, std::uint32_t, std::uint64_t>;

    Sum m_divisor;
    Unsigned m_reciprocal = 0;
    int m_shift = 0;
};

/// The samples from `first` up to `end` of row `y`.
struct Stretch {
    int y;
    int first;
    int end;
};

/// `Part` holds what one group adds to a sum.
template <class Part, class Sum>
void AddTaps(SourceRows in, TapGroup taps, Stretch stretch, Sum* __restrict sums)
{
    const auto product = [&](const Tap& tap) {
        return [samples = in.Samples(stretch.y + tap.rows) + stretch.first + tap.samples,
                weight = static_cast<Part>(tap.weight)](int i) { return weight * samples[i]; };
    };
    const auto first = product(taps[0]);
    const auto second = product(taps[1]);
    const auto third = product(taps[2]);
    for (int i = 0; i < stretch.end - stretch.first; ++i)
        sums[i] += static_cast<Part>(first(i) + second(i) + third(i));
}

/// Works in pieces whose sums stay in the first-level cache.
template <class Part, class Sum>
void ConvolveStretch(SourceRows in, std::span<const TapGroup> groups, Stretch stretch, Divider<Sum> divide,
                     Sum offset, uint8_t* __restrict out)
{
    constexpr int kPiece = 1024;
    alignas(32) Sum sums[kPiece];
    for (int first = stretch.first, count = 0; first < stretch.end; first += count) {
        count = std::min(kPiece, stretch.end - first);
        std::fill_n(sums, count, 0);
        for (const TapGroup& taps : groups)
            AddTaps<Part>(in, taps, {stretch.y, first, first + count}, sums);
        for (int i = 0; i < count; ++i)
            out[first + i] = KRTCore::Saturate<uint8_t>(static_cast<Sum>(divide(sums[i]) + offset));
    }
}

/// Where in a row the kernel fits. The rest is the border.
Stretch InnerStretch(SourceRows in, int half, int y)
{
    if (y < half || y >= in.Height() - half)
        return {y, 0, 0};
    return {y, half * Bgr24::kChannels, (in.Width() - half) * Bgr24::kChannels};
}

template <class Part, class Sum>
bool ConvolveRows(SourceRows in, PixelRows<Bgr24> out, const Convolution& convolution,
                  KRTCore::RowReporter report)
{
    const Divider<Sum> divide(static_cast<Sum>(convolution.divisor));
    const auto offset = static_cast<Sum>(convolution.offset);
    const auto convolveRow = [&](int y) {
        const Stretch inner = InnerStretch(in, convolution.half, y);
        KRTCore::Dispatch<ConvolveStretch<Part, Sum>>(in, std::span(convolution.inner), inner, divide, offset,
                                                      out.Samples(y));
        for (const Stretch border : {Stretch{y, 0, inner.first}, Stretch{y, inner.end, in.SamplesPerRow()}})
            ConvolveStretch<Sum, Sum>(in, {&convolution.border, 1}, border, divide, offset, out.Samples(y));
    };
    return KRTCore::ForEachRow(in.AllRows(), convolveRow, report);
}

/// The narrowest integers that cannot overflow, whatever the picture: more of those fit into a vector.
auto ChooseRowRoutine(const Convolution& convolution)
{
    int64_t part = 0;
    int64_t sum = std::abs(int64_t{convolution.offset});
    for (const TapGroup& taps : convolution.inner) {
        part = std::max(part, Reach(taps));
        sum += Reach(taps);
    }
    sum = std::max(sum, std::abs(convolution.divisor));

    if (sum <= INT16_MAX)
        return ConvolveRows<int16_t, int16_t>;
    if (sum <= INT32_MAX)
        return part <= INT16_MAX ? ConvolveRows<int16_t, int32_t> : ConvolveRows<int32_t, int32_t>;
    return ConvolveRows<int64_t, int64_t>;
}

bool CopyBorder(SourceRows in, PixelRows<Bgr24> out, int half, KRTCore::RowReporter report)
{
    const auto copyEnds = [&](int y) {
        const Stretch inner = InnerStretch(in, half, y);
        std::copy_n(in.Samples(y), inner.first, out.Samples(y));
        std::copy_n(in.Samples(y) + inner.end, in.SamplesPerRow() - inner.end, out.Samples(y) + inner.end);
    };
    return KRTCore::ForEachRow(in.AllRows().InOrder(), copyEnds, report);
}

bool ConvolveKernel24(SourceRows in, PixelRows<Bgr24> out, const CConvolveParams& params)
{
    const int side = KRTCore::Truncate(std::sqrt(static_cast<double>(params.kernel.size())));
    if (params.kernel.size() % 2 == 0 || in.Width() < side || in.Height() < side)
        return false;

    const auto weights = std::span(params.kernel).first(static_cast<std::size_t>(side) * side);
    const Convolution convolution = {.half = side / 2,
                                     .inner = GroupTaps(weights, side),
                                     .border = {Tap{.weight = Total(weights)}},
                                     .divisor = DivisorOf(params),
                                     .offset = params.offset};
    const auto report = params.progress.EachRow(in.Height());
    return ChooseRowRoutine(convolution)(in, out, convolution, report) &&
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
