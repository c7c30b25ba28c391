#pragma once

#include "Common/PImage/filters/resample/CResample.h"

/// The kernel resampler, the slow and obvious way: one column of the target at a time.
CDIBPtr ReferenceResample(const CDIBPtr& source, const ResampleSettings& settings);
