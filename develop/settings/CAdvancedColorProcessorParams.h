#pragma once

#include "Common/PImage/framework/CFilterParams.h"
#include "develop/settings/ColorWheelEntry.h"
#include "develop/settings/Uncopied.h"

#include <array>
#include <vector>

/// The settings of the advanced colour processor, which the colour wheel and the tone wheel embed.
struct CAdvancedColorProcessorParams final : CFilterParams {
    int value1 = 0;
    float value2 = 0.0F;
    float value3 = 0.0F;
    float value4 = 0.0F;
    std::array<std::vector<int>, 3> intLists;
    std::array<std::vector<float>, 5> floatLists;
    std::array<std::array<float, 3>, 3> triples = {};
    std::vector<ColorWheelEntry> entries;
    Uncopied<-1> value17; ///< Not compared.
    Uncopied<0> value18;  ///< Compared although no copy carries it: unless it is 0, a clone is not equal.
    float value19 = 0.0F;
    float value20 = 0.0F;
    int value21 = 0;
    int value22 = 0;
    int value23 = 0;
    int value24 = 0;
    int value25 = 0;
    Uncopied<0> value26; ///< Not compared.

    /// Unlike a filter's record, this one compares the run options too.
    [[nodiscard]] bool IsEqual(const CFilterParams* other) const override;
    [[nodiscard]] std::unique_ptr<CFilterParams> Clone() const override;
};
