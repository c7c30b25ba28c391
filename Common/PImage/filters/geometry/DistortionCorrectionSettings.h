#pragma once

#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/filters/geometry/CCoordinateMap.h"
#include "Common/PImage/filters/geometry/InterpolationMode.h"
#include "Common/PImage/framework/CFilterParams.h"

#include <array>

/// The fault to correct. Any other value is Barrel with the fisheye's coarser steps of `amount`.
enum class LensMode : int { Barrel = 0, Pincushion = 1, Fisheye = 2 };

/// Factors for red, green and blue.
using ChannelBalance = std::array<double, 3>;

struct DistortionCorrectionSettings {
    int centerX = 0; ///< Thousandths of the canvas's width.
    int centerY = 0; ///< Thousandths of the canvas's height, from its first stored row.
    int amount = 0;  ///< The strength of the lens model; 0 switches it off.
    LensMode mode = LensMode::Barrel;
    /// A coordinate that leaves the source becomes the output pixel's own, and nothing is filled.
    bool clampToOutputPosition = false;
    bool transparentFill = false;
    bool blendEdgesWithFill = false; ///< A bicubic picture fades into the fill.
    PackedColour fillColor = {};
    InterpolationMode interpolation = InterpolationMode::Nearest;
    int zoom = 100; ///< Per cent. The fisheye model applies it twice.

    bool hasCanvas = false; ///< The source is a part of a larger picture, on which the lens is centred.
    Size canvasSize = {};
    Rect sourcePlacement = {};

    bool useCoordinateMap = false;
    bool perChannelCoordinates = false; ///< The map gives red, green and blue a position each.
    int redScale = 0;                   ///< Red is read this many times 0.008 % nearer to the centre.
    int blueScale = 0;                  ///< Blue is read this many times 0.008 % further out.

    int fringeStrength = 0; ///< Fringes are removed when it is above 0.
    int fringeRadius = 0;   ///< How far from an edge they reach, in pixels at a scale of 1.
    int fringeHue = 0;      ///< 0 to 100 runs from cyan-blue to just beyond red; 50 is purple.
    /// Makes edges count eight times as much, and has 64-bit pixels judged after `channelBalance`.
    bool fringeUseChannelBalance = false;
    const ChannelBalance* channelBalance = nullptr; ///< Not owned.

    CCoordinateMap* coordinateMap = nullptr; ///< Not owned.

    bool operator==(const DistortionCorrectionSettings&) const = default;
};
using CDistortionCorrectionParams = FilterParams<DistortionCorrectionSettings>;
