#pragma once

#include "Common/PImage/core/PixelRows.h"

#include <string_view>

inline constexpr int kCaptionHeight = 10;

/// Writes small capitals from that corner of the picture up and to the right. Other characters are blanks.
void DrawCaption(PixelRows<Bgr24> picture, Point corner, std::string_view text, Bgr24::Pixel colour);
