#pragma once

#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/core/Geometry.h"

// The effects that filters run on the graphics card. A result is PF_RGBA64 for such a source on a device
// with 16-bit buffers, and otherwise PF_BGRA32. It is empty on any failure, while no Direct2D manager is
// installed, and always outside Windows.

/// The source at another size, by high-quality cubic interpolation.
[[nodiscard]] CDIBPtr ApplyHighQualityScaleEffect(const CDIBPtr& source, Size size);

/// The source blurred with a standard deviation of a third of `radius`.
[[nodiscard]] CDIBPtr ApplyGaussianBlurEffect(const CDIBPtr& source, float radius);
