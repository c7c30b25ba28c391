#pragma once

#include "Common/PImage/framework/CImageFilter.h"

#include <array>
#include <vector>

struct ConvolveSettings {
    static constexpr std::array<int, 9> kDefaultKernel = {0, -1, 0, -1, 4, -1, 0, -1, 0};

    /// An odd number of weights, of which the largest square is applied, row by row in storage order.
    std::vector<int> kernel = {kDefaultKernel.begin(), kDefaultKernel.end()};
    int divisor = 1;         ///< 0 and 1 stand for the sum of all the weights, unless that is 0.
    int offset = 0;          ///< Added after the division.
    bool copyBorder = false; ///< Keeps the pixels around which the kernel does not fit as they are.
    std::array<int, 9> fixedKernel = kDefaultKernel; ///< Kept with the record; the filter does not read it.

    bool operator==(const ConvolveSettings&) const = default;
};
using CConvolveParams = FilterParams<ConvolveSettings>;

/// Applies a square kernel of whole weights to each channel. Where it does not fit, it sees a flat area of
/// the pixel's own colour. A picture smaller than the kernel fails.
class CConvolve final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {.type = FilterTypeId::Convolve, .nameStringId = 8142};

    CConvolve() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;
};
