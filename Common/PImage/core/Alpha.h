#pragma once

#include "Common/PImage/core/CDIBPtr.h"

// Operations on the alpha channel of PF_BGRA32 and PF_RGBA64 bitmaps. For any other format, an empty handle
// or sizes that differ, each changes nothing and answers false or an empty handle.

[[nodiscard]] bool IsAlphaAllZero(const CDIBPtr& bitmap);
[[nodiscard]] bool IsAlphaOpaque(const CDIBPtr& bitmap);

/// Between bitmaps of one format.
[[nodiscard]] bool CopyAlphaChannel(const CDIBPtr& source, const CDIBPtr& target);

/// From a PF_GREY8 or PF_GREY16 mask, whose levels are brought to the target's depth.
[[nodiscard]] bool SetAlphaFromMask(const CDIBPtr& mask, const CDIBPtr& target);

[[nodiscard]] bool SetAlphaOpaque(const CDIBPtr& bitmap);

/// The alpha as a new PF_GREY8 or PF_GREY16 bitmap.
[[nodiscard]] CDIBPtr ExtractAlphaChannel(const CDIBPtr& source);

/// A copy with the colour multiplied by alpha, rounded down.
[[nodiscard]] CDIBPtr PremultiplyAlpha(const CDIBPtr& source);

/// A copy with the colour divided by alpha, rounded down. A transparent pixel becomes black.
[[nodiscard]] CDIBPtr UnpremultiplyAlpha(const CDIBPtr& source);
