#include "Common/PImage/filters/stylise/CScatteredTiles.h"

#include "Common/KRTCore/Random.h"
#include "Common/PImage/framework/FilterFrame.h"

#include <cmath>

namespace {

using KRTCore::RandomGenerator;

/// A length in pixels from a setting in units of the picture's diagonal.
int LengthOf(int setting, double unit, Size size)
{
    const std::int64_t width = size.width, height = size.height;
    const double diagonal = std::sqrt(static_cast<double>(width * width + height * height));
    return std::max(KRTCore::Truncate(std::clamp(setting, 1, 1000) * diagonal * unit), 1);
}

/// The lines of a tile along one axis that come from inside the picture and land inside it.
struct Extent {
    int first;
    int end;

    /// Of `length` lines from `start` on, moved by `offset` in a picture of `limit` lines.
    static Extent Of(int start, int length, int offset, int limit)
    {
        const int first = std::max(start, -offset);
        const auto end =
            std::min({std::int64_t{start} + length, std::int64_t{limit}, std::int64_t{limit} - offset});
        return {first, std::max(first, static_cast<int>(end))};
    }
};

/// Draws the tile at `origin`, moved by `offset`, with a rim in the background colour.
void DrawTile(PixelRows<const Bgr24> in, PixelRows<Bgr24> out, Point origin, Size tile, int offset,
              Bgr24::Pixel background)
{
    const auto isRim = [](int index, int length) { return index == 0 || index == length - 1; };
    const Extent rows = Extent::Of(origin.y, tile.height, offset, in.Height());
    const Extent columns = Extent::Of(origin.x, tile.width, offset, in.Width());
    for (int y = rows.first; y < rows.end; ++y) {
        const Bgr24::Pixel* from = in[y];
        Bgr24::Pixel* to = out[y + offset];
        const bool rimRow = isRim(y - origin.y, tile.height);
        for (int x = columns.first; x < columns.end; ++x)
            to[x + offset] = rimRow || isRim(x - origin.x, tile.width) ? background : from[x];
    }
}

bool Scatter(PixelRows<const Bgr24> in, PixelRows<Bgr24> out, const CScatteredTilesParams& params)
{
    const Size size = in.GetSize();
    const Size tile = {LengthOf(params.tileWidth, 0.0001, size),
                       LengthOf(params.squareTiles ? params.tileWidth : params.tileHeight, 0.0001, size)};
    // The generator has no more values than this to spread over the offsets.
    const int span = std::min(LengthOf(params.displacement, 0.0003, size), RandomGenerator::kMax);
    const Bgr24::Pixel background = params.background.ToPixel();

    KRTCore::ForEachRow(out.AllRows(), [&](int y) { std::fill_n(out[y], size.width, background); });

    // Later tiles cover earlier ones, so the rows of tiles go in order.
    RandomGenerator random(std::clamp(params.seed, 1, 999));
    const auto scatterRow = [&](int row) {
        for (int x = 0; x < size.width; x += tile.width) {
            const int offset = random.Next() / (RandomGenerator::kMax / span) - span / 2;
            DrawTile(in, out, {x, row * tile.height}, tile, offset, background);
        }
    };
    const KRTCore::Rows tileRows = {0, (size.height - 1) / tile.height + 1};
    return KRTCore::ForEachRow(tileRows.InOrder(), scatterRow, [&](int row) {
        return params.progress.Report(row * tile.height, size.height);
    });
}

} // namespace

CDIBPtr CScatteredTiles::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CScatteredTilesParams>(params);
    if (!settings)
        return {};

    return RenderLike<Bgr24>(source, [&](auto in, auto out) { return Scatter(in, out, *settings); });
}
