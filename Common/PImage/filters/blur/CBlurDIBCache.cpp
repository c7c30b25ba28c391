/*
 * Keeps the last blurred bitmap and hands it out again for as long as Holds accepts the request.
 * Otherwise GetBlurredDIB empties the cache and runs CGaussianBlur.
 */
#include "Common/PImage/filters/blur/CGaussianBlur.h"
#include "Common/PImage/framework/FilterCaches.h"

#include <cmath>

CDIBPtr CBlurDIBCache::GetBlurredDIB(const CDIBPtr& source, float radius, BlurKernel kernel,
                                     const KRTCore::Progress& progress, bool useGpu)
{
    if (Holds(radius, useGpu))
        return m_blurred;

    *this = {}; // The old blur goes before the new one is allocated.
    CGaussianBlurParams params({.radius = radius, .kernel = kernel, .useGpu = useGpu});
    params.progress = progress;
    m_blurred = CGaussianBlur().Run(source, &params);
    // After a failed run m_blurred stays null, so Holds refuses and the next call tries again.
    if (m_blurred) {
        m_radius = radius;
        m_useGpu = useGpu;
    }
    return m_blurred;
}

bool CBlurDIBCache::Holds(float radius, bool useGpu) const
{
    constexpr float kSameRadius = 0.00001F;
    return m_blurred && std::abs(radius - m_radius) < kSameRadius && useGpu == m_useGpu;
}
