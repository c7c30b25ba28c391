#pragma once

/// How a geometric filter reads its source between pixels. Any other value is bicubic too.
enum class InterpolationMode : int { Nearest = 0, Bilinear = 1, Bicubic = 2 };
