#pragma once

#include "Common/KRTCore/MedianNetworks.h"

#include <array>

namespace denoise {

/// Five rows or columns in rising order: a pixel's own, and two on either side of it.
template <class T>
using Five = std::array<T, 5>;

/// The medians along the column, the row and both diagonals through a pixel, combined so that the pixel
/// stands if any one direction supports it. A speck goes; a line or a corner stays.
///
/// It has to be inlined early for a caller's `__restrict` to cover its loads. They are too many to be checked
/// for overlap at run time, so the caller's loop would not vectorise.
template <class Sample>
[[nodiscard, gnu::always_inline]] inline Sample HybridMedian(const Five<const Sample*>& rows,
                                                             const Five<int>& x)
{
    using KRTCore::Median3, KRTCore::Median5;
    const Sample centre = rows[2][x[2]];
    const Sample vertical = Median5(rows[0][x[2]], rows[1][x[2]], rows[3][x[2]], rows[4][x[2]], centre);
    const Sample horizontal = Median5(rows[2][x[0]], rows[2][x[1]], rows[2][x[3]], rows[2][x[4]], centre);
    const Sample rising = Median5(rows[0][x[0]], rows[1][x[1]], rows[3][x[3]], rows[4][x[4]], centre);
    const Sample falling = Median5(rows[0][x[4]], rows[1][x[3]], rows[3][x[1]], rows[4][x[0]], centre);
    return Median3(Median3(vertical, rising, centre), Median3(horizontal, falling, centre), centre);
}

} // namespace denoise
