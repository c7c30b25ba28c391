/*
 * Runs CConvolve with a 3 × 3 kernel whose weights sum to 0, so that areas of flat colour turn
 * black.
 */
#include "Common/PImage/filters/convolve/CEdgeDetect.h"

#include "Common/PImage/filters/convolve/CConvolve.h"

CDIBPtr CEdgeDetect::RunBasic(const CDIBPtr& source, const CFilterParams* params)
{
    if (!ParamsAs<CEdgeDetectParams>(params))
        return {};

    CConvolveParams laplacian({.kernel = {1, 1, 1, 1, -8, 1, 1, 1, 1}});
    laplacian.progress = params->progress;
    return CConvolve().Run(source, &laplacian);
}
