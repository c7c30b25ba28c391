#pragma once

#include "Common/PImage/core/BitmapInfo.h"
#include "Common/PImage/core/DirectConverters.h"

/// The source in another format, or the source itself when there is nothing to do. Any of the eleven formats
/// converts to any other; what is not one of them, a failure and a cancellation give an empty handle.
///
/// PF_INDEXED4 and PF_INDEXED8 are dithered onto `palette` if one is given. A palette result has the format
/// of the palette it ends up with, so asking for an indexed format can give the grey one of that depth.
[[nodiscard]] CDIBPtr ConvertDIB(const CDIBPtr& source, PixelFormat target,
                                 const KRTCore::Progress& progress = {}, PaletteView palette = {});

/// How well `candidate` stands in for `source`, from 0 for the same format to 10 for the worst; no two
/// candidates rank alike. -1 when either is not one of the eleven formats.
[[nodiscard]] int FormatConversionCost(PixelFormat source, PixelFormat candidate);
