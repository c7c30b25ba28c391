#pragma once

#include "Common/PImage/filters/sharpen/CUnsharpMaskParams.h"

namespace sharpen {

/// How steep a picture is at each pixel, as an 8-bit or 16-bit grey bitmap with a border of 0.
///
/// The last measurement is kept. The settings say which picture it is of, not the bitmap: a caller who names
/// the edge source's size promises the same picture for as long as that size, or the area, stays the same.
class EdgeMask {
public:
    /// The mask for a result that shows `area` of the source, of that area's size. Empty on failure or
    /// cancellation, and when the settings do not lay the mask over exactly that area.
    [[nodiscard]] CDIBPtr FittedTo(const CDIBPtr& source, const Rect& area, const CUnsharpMaskParams& params);

private:
    struct Key {
        Size edgeSourceSize;
        Rect sourceArea;
        int areaId = 0;
    };

    [[nodiscard]] bool IsEdgeMaskCacheValid(Size size, const UnsharpMaskSettings& settings) const;
    [[nodiscard]] bool BuildEdgeMask(const CDIBPtr& edgeSource, const CUnsharpMaskParams& params);

    CDIBPtr m_mask;
    Key m_key;
};

} // namespace sharpen
