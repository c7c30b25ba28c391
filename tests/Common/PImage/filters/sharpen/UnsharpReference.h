#pragma once

#include "Common/PImage/filters/sharpen/CUnsharpMaskParams.h"

#include <functional>

// The unsharp mask one pixel at a time, as slowly and as plainly as it can be put.

using AmountAt = std::function<int(int x, int y)>;

/// The luminance pass over a whole picture. `amountAt`, if given, replaces the amount of the settings.
CDIBPtr ReferenceSharpen(const CDIBPtr& source, const UnsharpMaskSettings& settings,
                         const AmountAt& amountAt = {});

CDIBPtr ReferenceFastSharpen(const CDIBPtr& source, const UnsharpMaskSettings& settings);

CDIBPtr ReferenceEdgeMask(const CDIBPtr& picture);

/// The three bitmaps have one size.
CDIBPtr ReferenceMix(const CDIBPtr& source, const CDIBPtr& sharpened, const CDIBPtr& mask,
                     const UnsharpMaskSettings& settings);
