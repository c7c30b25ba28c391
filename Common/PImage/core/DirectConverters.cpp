#include "Common/PImage/core/DirectConverters.h"

#include "Common/PImage/core/Render.h"

#include <algorithm>
#include <array>

namespace {

/// A colour sample at another depth. Widening leaves the low byte zero.
template <class From, class To>
int ColourAtDepth(int sample)
{
    if constexpr (From::kMax > To::kMax)
        return sample >> 8;
    else
        return From::kMax < To::kMax ? sample << 8 : sample;
}

/// Unlike colour, alpha widens to the full range, so that opaque stays opaque.
template <class From, class To>
int AlphaAtDepth(typename From::Pixel pixel)
{
    if constexpr (!From::kHasAlpha)
        return To::kMax;
    else
        return From::kMax < To::kMax ? pixel.a * 257 : ColourAtDepth<From, To>(pixel.a);
}

Grey8::Pixel GreyOf(Bgra32::Pixel pixel)
{
    return pixel.b;
}

Grey16::Pixel GreyOf(Rgba64::Pixel pixel)
{
    return KRTCore::Truncate<Grey16::Pixel>(0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b);
}

/// The same weights times 257, which widens the result as well.
Grey16::Pixel GreyOf(Bgr24::Pixel pixel)
{
    return KRTCore::Truncate<Grey16::Pixel>(151.63 * pixel.g + 28.27 * pixel.b + 77.1 * pixel.r);
}

template <class From, class To>
typename To::Pixel ConvertPixel(const typename From::Pixel& pixel)
{
    constexpr auto colour = ColourAtDepth<From, To>;
    if constexpr (To::kChannels == 1)
        return GreyOf(pixel);
    else if constexpr (From::kChannels == 1)
        return MakePixel<To>(colour(pixel), colour(pixel), colour(pixel));
    else
        return MakePixel<To>(colour(pixel.r), colour(pixel.g), colour(pixel.b),
                             AlphaAtDepth<From, To>(pixel));
}

template <class From, class To>
CDIBPtr Convert(const CDIBPtr& source, const KRTCore::Progress& progress)
{
    return RenderAs<To, From>(source, [&](PixelRows<const From> in, PixelRows<To> out) {
        const auto convert = [](const typename From::Pixel& pixel) { return ConvertPixel<From, To>(pixel); };
        return TransformPixels(in, out, convert, progress.EachRow(in.Height()));
    });
}

/// An 8-bit grey pixel is a palette index like any other, and only the usual grey ramp makes it its own
/// level: a widened 4-bit or a median-cut grey picture keeps a palette of its own.
CDIBPtr ConvertGreyIndices(const CDIBPtr& source, const KRTCore::Progress& progress)
{
    if (!source)
        return {};
    std::array<Bgra32::Pixel, 256> colours;
    colours.fill({0, 0, 0, 255}); // An index beyond a short palette is black.
    const PaletteView palette = source->GetPalette();
    std::ranges::transform(palette.first(std::min(palette.size(), colours.size())), colours.begin(),
                           [](RgbQuad entry) { return Bgra32::Pixel{entry.b, entry.g, entry.r, 255}; });
    return RenderAs<Bgra32, Grey8>(source, [&](PixelRows<const Grey8> in, PixelRows<Bgra32> out) {
        const auto colourOf = [&colours](Grey8::Pixel index) { return colours[index]; };
        return TransformPixels(in, out, colourOf, progress.EachRow(in.Height()));
    });
}

struct Route {
    PixelFormat from;
    PixelFormat to;
    CDIBPtr (*convert)(const CDIBPtr&, const KRTCore::Progress&);
};

template <class From, class To>
constexpr Route kRoute = {From::kFormat, To::kFormat, Convert<From, To>};

constexpr Route kGreyIndexRoute = {Grey8::kFormat, Bgra32::kFormat, ConvertGreyIndices};

constexpr Route kRoutes[] = {
    kRoute<Bgr24, Bgra32>,  kRoute<Bgr24, Rgba64>, kRoute<Bgr24, Grey16>,  kRoute<Bgra32, Bgr24>,
    kRoute<Bgra32, Rgba64>, kRoute<Bgra32, Grey8>, kRoute<Rgba64, Bgr24>,  kRoute<Rgba64, Bgra32>,
    kRoute<Rgba64, Grey16>, kRoute<Grey16, Bgr24>, kRoute<Grey16, Bgra32>, kRoute<Grey16, Rgba64>,
    kGreyIndexRoute,
};

const Route* FindRoute(PixelFormat from, PixelFormat to)
{
    const Route* route =
        std::ranges::find_if(kRoutes, [=](const Route& each) { return each.from == from && each.to == to; });
    return route != std::end(kRoutes) ? route : nullptr;
}

} // namespace

bool DirectConverter::Exists() const
{
    return FindRoute(from, to) != nullptr;
}

CDIBPtr DirectConverter::operator()(const CDIBPtr& source, const KRTCore::Progress& progress) const
{
    const Route* route = FindRoute(from, to);
    return route ? route->convert(source, progress) : nullptr;
}
