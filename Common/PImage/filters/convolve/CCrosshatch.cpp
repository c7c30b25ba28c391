#include "Common/PImage/filters/convolve/CCrosshatch.h"

#include "Common/PImage/filters/convolve/CConvolve.h"

CDIBPtr CCrosshatch::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    if (!params)
        return {};

    // clang-format off
    CConvolveParams hatching({.kernel = { 1, 0, -1, 0,  1,
                                          0, 0,  1, 0,  0,
                                         -1, 1,  1, 1, -1,
                                          0, 0,  1, 0,  0,
                                          1, 0, -1, 0,  1}});
    // clang-format on
    hatching.progress = params->progress;
    return CConvolve().Run(source, &hatching);
}

int CCrosshatch::GetBandOverlap(int height, const CFilterParams* /*params*/) const
{
    // The first band has overlap on one side only, and must still be as tall as the kernel.
    const bool bandsOfOneRow = height / std::max(GetThreadCount(), 1) == 1;
    return kTraits.bandOverlap + (bandsOfOneRow ? 1 : 0);
}
