#pragma once

#include "Common/KRTCore/RowLoop.h"
#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/core/YCbCr.h"

/// The grey layout with the samples of another layout.
template <class Layout>
using PlaneOf = std::conditional_t<Layout::kMax == Grey8::kMax, Grey8, Grey16>;

/// A colour picture as three grey bitmaps of its size and sample depth.
struct YCbCrPlanes {
    CDIBPtr y;
    CDIBPtr cb;
    CDIBPtr cr;
};

/// All three are empty on failure or cancellation, and for a source that is not 24-, 32- or 64-bit colour.
[[nodiscard]] YCbCrPlanes SplitIntoPlanes(const CDIBPtr& source, KRTCore::RowReporter report);

/// The reverse, into a picture of the planes' size and sample depth. False on failure or cancellation.
[[nodiscard]] bool MergePlanes(const YCbCrPlanes& planes, const CDIBPtr& picture, FourthChannel fourth,
                               KRTCore::RowReporter report);
