#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/core/BitmapInfo.h"
#include "Common/PImage/core/CDIBPtr.h"

// The converters among the palette formats, 5-5-5 and 24 bits, on which ConvertDIB draws. Each makes a new
// bitmap, and gives an empty handle for a source of any other format. An index beyond the source's palette
// is black. They report (row, height) unless something else is said.

/// Takes PF_BGRA32 as well. Reports every tenth row.
[[nodiscard]] CDIBPtr ConvertToBGR24(const CDIBPtr& source, const KRTCore::Progress& progress = {});

/// With an ordered dither.
[[nodiscard]] CDIBPtr ConvertToRGB555(const CDIBPtr& source, const KRTCore::Progress& progress = {});

/// Dithered to black and white. Reports every tenth row.
[[nodiscard]] CDIBPtr ConvertToGrey1(const CDIBPtr& source, const KRTCore::Progress& progress = {});

/// Dithered to sixteen even greys, unless the source's own greys fit.
[[nodiscard]] CDIBPtr ConvertToGrey4(const CDIBPtr& source, const KRTCore::Progress& progress = {});

/// The luminance of each pixel.
[[nodiscard]] CDIBPtr ConvertToGrey8(const CDIBPtr& source, const KRTCore::Progress& progress = {});

/// A copy of a PF_INDEXED1 source; anything else becomes black and white.
[[nodiscard]] CDIBPtr ConvertToIndexed1(const CDIBPtr& source, const KRTCore::Progress& progress = {});

/// Dithered onto `palette`, which must fit the depth. Without one, a source that is no deeper keeps its
/// palette and indices, and any other is dithered onto colours chosen by median cut. Choosing and dithering
/// each report one half of 2 × height.
[[nodiscard]] CDIBPtr ConvertToIndexed4(const CDIBPtr& source, const KRTCore::Progress& progress = {},
                                        PaletteView palette = {});
[[nodiscard]] CDIBPtr ConvertToIndexed8(const CDIBPtr& source, const KRTCore::Progress& progress = {},
                                        PaletteView palette = {});
