#pragma once

#include "Common/KRTCore/Progress.h"
#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/core/Hsl.h"

#include <memory>

// What a filter object can keep from run to run. The blur and colour filters define how it is computed.

enum class BlurKernel {
    Tent,     ///< Of fractional half-width.
    Triangle, ///< Of whole half-width.
};

/// The last blur made. Its key is the radius and the graphics-card flag alone: whoever changes the source
/// clears the cache.
class CBlurDIBCache {
public:
    [[nodiscard]] CDIBPtr GetBlurredDIB(const CDIBPtr& source, float radius, BlurKernel kernel,
                                        const KRTCore::Progress& progress, bool useGpu);

    /// Whether GetBlurredDIB would answer without blurring.
    [[nodiscard]] bool Holds(float radius, bool useGpu) const;

private:
    CDIBPtr m_blurred;
    float m_radius = -99999.0F;
    bool m_useGpu = true;
};

/// Hue, saturation and lightness of every pixel of one bitmap, row after row.
struct CHSLTableCache {
    std::weak_ptr<CDIB> source;
    std::unique_ptr<Hsl[]> table;
};

/// Null on failure or cancellation.
[[nodiscard]] std::unique_ptr<Hsl[]> BuildHSLTable(const CDIBPtr& source, const KRTCore::Progress& progress);
