#pragma once

#include "Common/PImage/filters/resample/CResample.h"

/// The high-quality resampler, the slow and obvious way: every sample by itself. The alpha is 0.
CDIBPtr ReferenceHighQuality(const CDIBPtr& source, const ResampleSettings& settings);
