#pragma once

#include "Common/PImage/core/CDIBPtr.h"

/// The landscape through every filter, side by side with captions. Empty when a filter fails.
[[nodiscard]] CDIBPtr PaintGallery();
