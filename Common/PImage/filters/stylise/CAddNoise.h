#pragma once

#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/framework/CImageFilter.h"

struct AddNoiseSettings {
    int amount = 0;          ///< About how many pixels in 1024 change, 1 to 1000.
    int strength = 0;        ///< How far a channel may move, 1 to 255.
    bool tint = false;       ///< Also adds a random share of the tint colour.
    bool nearTarget = false; ///< Pixels change the more rarely, the farther they are from the target colour.
    bool monochrome = false; ///< A changed pixel becomes a grey near its red channel.
    PackedColour tintColour = {};
    PackedColour targetColour = {};
    int seed = 0;             ///< 1 to 999.
    bool uniformFill = false; ///< Replaces the picture by random greys.

    bool operator==(const AddNoiseSettings&) const = default;
};
using CAddNoiseParams = FilterParams<AddNoiseSettings>;

/// Adds random noise. Every band starts the seed's sequence afresh, so a picture is repeatable for one number
/// of threads; turn multithreading off for one that is the same on every machine.
class CAddNoise final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::AddNoise,
        .nameStringId = 8135,
        .banding = Banding::OwnRows,
    };

    CAddNoise() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
    [[nodiscard]] bool CanRunInBands(const CFilterParams* params) const override;
};
