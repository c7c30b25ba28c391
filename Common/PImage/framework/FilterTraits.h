#pragma once

#include "Common/PImage/core/PixelFormat.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

/// The number under which the type table builds a filter for a worker thread.
enum class FilterTypeId {
    None = 0,
    HSL = 1,
    Sobel = 2,
    Convolve = 4,
    Ripple = 6,
    Resample = 7,
    HybridNoiseRemoval = 9,
    GaussianBlur = 10,
    Solarize = 11,
    Crosshatch = 12,
    Emboss = 13,
    Threshold = 14,
    OilPaint = 17,
    Colorize = 18,
    Swirl = 19,
    Bulge = 20,
    FreeAngleRotate = 21,
    DistortionCorrection = 22,
    RadialWaves = 23,
    Shear = 24,
    ChannelMixer = 26,
    Saturation = 29,
    AddNoise = 30,
    Median = 31,
    AntialiasAroundCircle = 32,
    Posterize = 33,
    ScatteredTiles = 34,
    Weave = 35,
    PerspectiveCorrection = 36,
    PyramidNoiseRemoval = 37,
    RGB = 39,
    UnsharpMask = 40,
    SplitTone = 43,
    Crop = 55,
};

/// Where a result's alpha comes from when the filter cannot process it.
enum class AlphaHandling { CopyFromSource = 0, FilterPlane = 2, Opaque = 3 };

/// How a run may be shared among threads that each have a filter object of their own.
enum class Banding {
    None,
    OwnRows,     ///< A band is given a view of its rows and the overlap, and returns a bitmap of that size.
    WholeSource, ///< A band reads the whole source and writes its rows of one shared destination.
};

/// Some pixel formats, in order.
class FormatList {
public:
    constexpr FormatList(std::initializer_list<PixelFormat> formats) : m_count(formats.size())
    {
        std::ranges::copy(formats, m_formats.begin());
    }

    [[nodiscard]] constexpr const PixelFormat* begin() const { return m_formats.data(); }
    [[nodiscard]] constexpr const PixelFormat* end() const { return begin() + m_count; }
    [[nodiscard]] constexpr bool Contains(PixelFormat format) const
    {
        return std::find(begin(), end(), format) != end();
    }

private:
    std::array<PixelFormat, kPixelFormats.size()> m_formats = {};
    std::size_t m_count;
};

/// A filter's constant answers. An answer that depends on the parameters is an override instead.
struct FilterTraits {
    FilterTypeId type = FilterTypeId::None;
    int nameStringId = 8134;
    FormatList formats = {PF_BGR24};
    AlphaHandling alphaHandling = AlphaHandling::CopyFromSource;
    std::optional<bool> handlesAlpha = {}; ///< Unless stated: whether one of the formats has alpha.
    Banding banding = Banding::None;
    int bandOverlap = 0; ///< The rows that a band needs above and below its own.
};
