#pragma once

#include "Common/PImage/filters/geometry/DistortionCorrectionSettings.h"
#include "Common/PImage/framework/CImageFilter.h"

/// Undoes a lens's distortion, its lateral colour error and its purple fringes.
///
/// The object keeps the edges that it found for fringe removal, and takes a source with the same size,
/// canvas size, placement and radius for the same picture, whatever its pixels are.
class CDistortionCorrection final : public CImageFilter {
public:
    static constexpr FilterTraits kTraits = {
        .type = FilterTypeId::DistortionCorrection,
        .nameStringId = 8149,
        .formats = {PF_GREY8, PF_BGR24, PF_BGRA32, PF_RGBA64},
        .alphaHandling = AlphaHandling::FilterPlane,
    };

    CDistortionCorrection() : CImageFilter(kTraits) {}

    CDIBPtr RunBasic(const CDIBPtr& source, const CFilterParams* params) override;

private:
    /// Brings the edge map up to date.
    [[nodiscard]] bool AnalyzeFringes(const CDIBPtr& source, Size key, const Rect& area, float radius);

    CDIBPtr m_edgeMap;
    Size m_edgeKey = {-1, -1};
    Rect m_edgeArea;
    float m_edgeRadius = 1.0F;
};
