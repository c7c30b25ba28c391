/*
 * Turns brightness into a height field and shades it with one distant light. RunBasic converts the
 * source to 8-bit grey if needed, LightRelief fixes the light and the normal's z for the whole
 * picture, and ShadeRow takes each pixel's slope from the rows above and below and the columns
 * beside it. Border pixels lack such neighbours and get the shade of level ground.
 */
#include "Common/PImage/filters/stylise/CEmboss.h"

#include "Common/PImage/core/ConvertDIB.h"
#include "Common/PImage/framework/FilterFrame.h"

#include <cmath>
#include <numbers>

namespace {

/// The light's direction as a vector just short of 256 long.
struct Light {
    int x, y, z;

    /// The shade of level ground. A light from below wraps round.
    [[nodiscard]] std::uint8_t Background() const { return static_cast<std::uint8_t>(z); }
};

Light LightOf(const EmbossSettings& settings)
{
    // At an elevation of 90 degrees z truncates to 255, the largest value a byte holds; a length
    // of 256 would wrap the background to 0.
    constexpr double kLength = 255.9;
    const double azimuth = settings.azimuth * std::numbers::pi / 180;
    const double elevation = settings.elevation * std::numbers::pi / 180;
    return {KRTCore::Truncate(std::cos(azimuth) * std::cos(elevation) * kLength),
            KRTCore::Truncate(std::sin(azimuth) * std::cos(elevation) * kLength),
            KRTCore::Truncate(std::sin(elevation) * kLength)};
}

/// Shades a row by the angle between the light and the surface normal (nx, ny, nz).
void ShadeRow(const std::uint8_t* before, const std::uint8_t* row, const std::uint8_t* after,
              std::uint8_t* __restrict out, int width, Light light, int nz)
{
    out[0] = out[width - 1] = light.Background();
    for (int x = 1; x < width - 1; ++x) {
        // Left column minus right column: nx is positive where brightness falls with growing x. In
        // the same way ny is positive where the next row is brighter. Both stay within 765 either
        // way, so the squares fit an int.
        const int nx = before[x - 1] + row[x - 1] + after[x - 1] - before[x + 1] - row[x + 1] - after[x + 1];
        const int ny = after[x - 1] + after[x] + after[x + 1] - before[x - 1] - before[x] - before[x + 1];
        const int slope = nx * nx + ny * ny;
        // With light (221, 0, 127), nz 153, nx 100 and ny 0, facing is 41531 and the normal's
        // length about 182.8, which gives a shade of 227 against 127 for level ground.
        const int facing = nx * light.x + ny * light.y + nz * light.z;
        const auto shade = KRTCore::Truncate<std::uint8_t>(facing / std::sqrt(slope + nz * nz));
        out[x] = slope == 0 ? light.Background() : shade;
    }
}

bool LightRelief(PixelRows<const Grey8> in, PixelRows<Grey8> out, const CEmbossParams& params)
{
    const Light light = LightOf(params);
    // A depth of 1 gives 1530 and a depth of 10 gives 153. The smaller nz is, the further a given
    // brightness step tilts the normal.
    const int nz = 6 * Grey8::kMax / std::max(params.depth, 1);
    const auto [width, height] = in.GetSize();

    std::fill_n(out[0], width, light.Background());
    std::fill_n(out[height - 1], width, light.Background());
    const auto shadeRow = [&](int y) {
        KRTCore::Dispatch<ShadeRow>(in[y - 1], in[y], in[y + 1], out[y], in.Width(), light, nz);
    };
    return KRTCore::ForEachRow({1, height - 1, width}, shadeRow, params.progress.EachRow(height, 1));
}

} // namespace

CDIBPtr CEmboss::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    const auto* settings = ParamsAs<CEmbossParams>(params);
    if (!settings || !source)
        return {};

    const PixelFormat format = source->GetFormat();
    const CDIBPtr relief =
        RenderAs<Grey8, Grey8>(format == PF_GREY8 ? source : ConvertDIB(source, PF_GREY8),
                               [&](auto in, auto out) { return LightRelief(in, out, *settings); });
    // Going back to the source's format does not bring back its colours, because the conversion
    // starts from the grey relief.
    return settings->restoreFormat == 1 && format != PF_GREY8 ? ConvertDIB(relief, format) : relief;
}
