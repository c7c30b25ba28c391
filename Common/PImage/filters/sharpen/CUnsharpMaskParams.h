#pragma once

#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/framework/CFilterParams.h"

class CDevelopParams;

/// The source may be a part of a larger working picture, which the selective masks and the edge source then
/// cover, each at a scale of its own.
struct UnsharpMaskSettings {
    int amount = 200;           ///< The greatest gain, in percent.
    float radius = 4.0F;        ///< Of the blur that the luminance is compared with.
    int threshold = 0;          ///< The difference from the blur, in 8-bit levels, at which the gain peaks.
    int falloff = 50;           ///< From 0 to 100: how far beyond the threshold the gain fades out.
    int firstValue = 0;         ///< Not read.
    bool allowFastPath = false; ///< A 64-bit source may be compared with a cheaper blur.

    bool showEdgeMask = false; ///< The result is the weight of the source's edges, as grey.
    int edgeMaskStrength = 0;  ///< The higher, the steeper an edge must be to get sharpened. 0 for no mask.
    CDIBPtr edgeSource = {};   ///< The bitmap on which edges are measured, if not the source.

    int areaId = 0;           ///< Other than 0 when the source is only a part of the working picture.
    Size edgeSourceSize = {}; ///< When it is given, the edge mask is scaled from it to the working size.
    Size workingSize = {};
    Rect sourceArea = {}; ///< Where the source lies in the working picture.

    const CDevelopParams* develop = nullptr; ///< Not owned. Gives the selective area and masks.
    bool showSelectiveMask = false;          ///< Tints a result of 8-bit colour under the mask being shown.
    int lastValue = 0;                       ///< Not read.

    bool operator==(const UnsharpMaskSettings&) const = default;
};
using CUnsharpMaskParams = FilterParams<UnsharpMaskSettings>;
