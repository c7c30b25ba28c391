#pragma once

/// A value that is not listed here, and a method that cannot take the job at hand, mean Lanczos3.
enum class ResampleMethod {
    Box = 0,
    Triangle = 1,
    Hermite = 2,
    Bell = 3,
    BSpline = 4,
    Lanczos3 = 5,
    Mitchell = 6,
    HighQuality = 7,  ///< Sharpens the edges of an enlargement. For targets of at least 8 × 8 pixels.
    NearestGrey = 8,  ///< For 8-bit grey.
    GraphicsCard = 9, ///< For the formats with alpha, when Direct2D is to be had.
};
