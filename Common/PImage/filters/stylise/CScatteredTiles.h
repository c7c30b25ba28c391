#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/framework/CImageFilter.h"

struct ScatteredTilesSettings {
    int tileWidth = 0;        ///< In ten-thousandths of the picture's diagonal, 1 to 1000.
    int tileHeight = 0;       ///< Likewise.
    bool squareTiles = false; ///< The width serves as the height too.
    int displacement = 0;     ///< The span of the offsets, in units three times as long, 1 to 1000.
    PackedColour background = {};
    int seed = 0; ///< 1 to 999.

    bool operator==(const ScatteredTilesSettings&) const = default;
};
using CScatteredTilesParams = FilterParams<ScatteredTilesSettings>;

/// Cuts the picture into tiles and pushes each a random way along the diagonal.
class CScatteredTiles final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::ScatteredTiles,
        .nameStringId = 8186,
    };

    CScatteredTiles() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
