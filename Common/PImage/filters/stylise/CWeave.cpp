#include "Common/PImage/filters/stylise/CWeave.h"

#include "Common/PImage/framework/FilterFrame.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

/// A row or a column. Both lie in bands of one strand and one gap, counted from the first line.
struct Line {
    bool onStrand;
    int parity; ///< Of its band.

    /// How much darker a strand is where it crosses this line, by the parity of the bands that it goes under.
    std::array<std::uint8_t, 2> shade;
};

class Pattern {
public:
    Pattern(const WeaveSettings& settings, Size size)
    {
        const double side = std::min(size.width, size.height);
        m_strand = std::max(KRTCore::Truncate(side * settings.strandWidth * 0.001), 0);
        const std::int64_t gap = std::max(KRTCore::Truncate(settings.gap * (m_strand * 0.004)), 2);
        m_period = m_strand + gap + gap % 2;
    }

    [[nodiscard]] Line At(int position) const
    {
        return {position % m_period < m_strand,
                static_cast<int>(position / m_period % 2),
                {Shade(position, 0), Shade(position, 1)}};
    }

private:
    /// To the nearest edge of a strand whose band has that parity. The picture's own edge casts no shadow.
    [[nodiscard]] std::int64_t DistanceToEdge(int position, int parity) const
    {
        const std::int64_t band = position / m_period;
        const std::int64_t start = (band % 2 == parity ? band : band - 1) * m_period;
        std::int64_t distance = start + 2 * m_period - position;
        for (const std::int64_t edge : {start, start + m_strand}) {
            if (edge > 0)
                distance = std::min(distance, std::abs(edge - position));
        }
        return distance;
    }

    [[nodiscard]] std::uint8_t Shade(int position, int parity) const
    {
        constexpr int kShadeAtEdge = 204;
        const int reach = m_strand / 2;
        const auto distance = static_cast<double>(DistanceToEdge(position, parity));
        if (distance >= reach)
            return 0;
        return KRTCore::Truncate<std::uint8_t>(std::pow(0.3, 4 - (1 - distance / reach) * 4) * kShadeAtEdge);
    }

    int m_strand;
    std::int64_t m_period;
};

Bgr24::Pixel Woven(Bgr24::Pixel pixel, Line row, Line column, Bgr24::Pixel gap)
{
    if (!row.onStrand && !column.onStrand)
        return gap;

    // A vertical strand lies over the bands of its own parity, so a horizontal one lies under them.
    const bool vertical = column.onStrand && (!row.onStrand || row.parity == column.parity);
    const int shade = vertical ? row.shade[1 - column.parity] : column.shade[row.parity];
    const auto darkened = [shade](int value) { return std::max(value - shade, 0); };
    return MakePixel<Bgr24>(darkened(pixel.r), darkened(pixel.g), darkened(pixel.b));
}

bool Weave(PixelRows<const Bgr24> in, PixelRows<Bgr24> out, const CWeaveParams& params)
{
    const Pattern pattern(params, in.GetSize());
    std::vector<Line> columns(in.Width());
    for (int x = 0; x < in.Width(); ++x)
        columns[x] = pattern.At(x);

    const auto weaveRow = [&](int y) {
        std::transform(in[y], in[y] + in.Width(), columns.begin(), out[y],
                       [row = pattern.At(y), gap = params.gapColour.ToPixel()](
                           Bgr24::Pixel pixel, Line column) { return Woven(pixel, row, column, gap); });
    };
    return KRTCore::ForEachRow(in.AllRows(), weaveRow, params.progress.EachRow(in.Height()));
}

} // namespace

CDIBPtr CWeave::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CWeaveParams>(params);
    if (!settings)
        return {};

    return RenderLike<Bgr24>(source, [&](auto in, auto out) { return Weave(in, out, *settings); });
}
