#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/filters/geometry/InterpolationMode.h"

namespace geometry {

/// What a bicubic tap beyond the source reads.
enum class EdgeMode { Clamp, Fill };

/// Nothing is filled while strays keep their own coordinates, so then there is no fill to blend with.
[[nodiscard]] constexpr EdgeMode EdgeModeFor(bool blendEdgesWithFill, bool clampToOutputPosition)
{
    return blendEdgesWithFill && !clampToOutputPosition ? EdgeMode::Fill : EdgeMode::Clamp;
}

/// Which pixel a position belongs to, for the range test and for InterpolationMode::Nearest.
enum class PixelChoice { Truncated, Rounded };

/// The bilinear weights of pixels without alpha that are read at one position. All others get exact ones.
enum class BilinearWeights { Quarters, Exact };

/// How an interpolated value becomes a sample.
enum class SampleRounding {
    Usual, ///< Bilinear values are truncated, bicubic ones rounded to the nearest.
    Down,  ///< Both are taken in single precision and rounded down.
};

/// What a pixel without a source becomes.
struct Fill {
    PackedColour colour = {};
    bool transparent = false;

    template <class Layout>
    [[nodiscard]] typename Layout::Pixel As() const
    {
        constexpr int kScale = (Layout::kMax + 1) / 256;
        const int red = colour.Red() * kScale, green = colour.Green() * kScale, blue = colour.Blue() * kScale;
        if constexpr (Layout::kChannels == 1)
            return static_cast<typename Layout::Pixel>((red + green + blue) / 3);
        else
            return MakePixel<Layout>(red, green, blue, transparent ? 0 : Layout::kMax);
    }
};

/// All that the filters differ in once a pixel has its position.
struct Sampling {
    InterpolationMode interpolation = InterpolationMode::Nearest;
    Fill fill = {};
    /// A coordinate that has left the source becomes the output pixel's own, and nothing is filled.
    bool clampToOutputPosition = false;
    EdgeMode edgeMode = EdgeMode::Clamp;
    /// Pixels just outside the source are plain fill, even with EdgeMode::Fill.
    bool hardOutline = false;
    /// An interior bicubic sample that would touch a transparent pixel is the nearest pixel instead.
    bool skipTransparentTaps = false;
    /// Red and blue have positions of their own.
    bool perChannel = false;
    PixelChoice pixelChoice = PixelChoice::Truncated;
    BilinearWeights bilinearWeights = BilinearWeights::Quarters;
    SampleRounding rounding = SampleRounding::Usual;
};

} // namespace geometry
