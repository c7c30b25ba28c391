#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/core/PixelLayout.h"

namespace sharpen {

/// The grey layout with the samples of another layout.
template <class Layout>
using PlaneOf = std::conditional_t<Layout::kMax == Grey8::kMax, Grey8, Grey16>;

/// A colour picture as three grey bitmaps of its size and sample depth.
struct LuminancePlanes {
    CDIBPtr y;
    CDIBPtr cb;
    CDIBPtr cr;
};

/// All three are empty on failure or cancellation, and for a source that is not 24-, 32- or 64-bit colour.
[[nodiscard]] LuminancePlanes SplitIntoPlanes(const CDIBPtr& source, const KRTCore::Progress& run);

} // namespace sharpen
