#pragma once

#include "Common/PImage/framework/CImageFilter.h"

/// Whether the filter, the parameters and the machine allow bands, and the picture is tall enough for them.
[[nodiscard]] bool ShouldRunInBands(const CImageFilter& filter, int height, const CFilterParams& params);

/// Runs the filter on horizontal bands, one a thread. The last band runs on the calling thread with the
/// caller's filter object and callback; the others build their own filter from the type table. No thread
/// outlives the call, and the result is empty unless every band succeeded.
[[nodiscard]] CDIBPtr RunInBands(CImageFilter& filter, const CDIBPtr& source, const CFilterParams& params);
