#pragma once

#include "Common/PImage/filters/sharpen/CUnsharpMaskParams.h"

namespace sharpen {

/// Takes the result, which is `area` of the source sharpened, back towards the source where the mask shows no
/// edge; or paints it with the weight of the edges, if the settings ask for that. The mask is grey, of the
/// result's size and of either depth. Alpha stays. False on failure or cancellation.
[[nodiscard]] bool ApplyEdgeMask(const CDIBPtr& source, const Rect& area, const CDIBPtr& result,
                                 const CDIBPtr& mask, const CUnsharpMaskParams& params);

} // namespace sharpen
