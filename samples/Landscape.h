#pragma once

#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/core/Geometry.h"

/// A computed 24-bit picture: the sun setting behind mountains, left of the middle, above a lake.
[[nodiscard]] CDIBPtr PaintLandscape(Size size);
