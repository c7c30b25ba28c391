#pragma once

#include "Common/PImage/core/CMultiDIBAccessor.h"
#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/filters/sharpen/CUnsharpMaskParams.h"

#include <array>
#include <optional>
#include <vector>

namespace sharpen {

/// The masks of the active ones of groups 4 to 6 of the develop settings, laid over a result. They are placed
/// by the size of the first; a smaller one repeats its last row and column. Any number of threads may read.
class SelectiveMasks {
public:
    /// One thread's room for the work on a row.
    struct RowScratch {
        std::vector<double> sums;
        std::vector<int> amounts;
    };

    /// For a result of that width. Nothing when a mask is not of 8 bits.
    [[nodiscard]] static std::optional<SelectiveMasks> Lock(const UnsharpMaskSettings& settings, int width);

    /// Whether any group is active. The other operations are for that case.
    [[nodiscard]] bool IsActive() const { return !m_columns.empty(); }

    /// The amount at each pixel of a row of the result, within the limits of LocalGain.
    [[nodiscard]] const int* AmountsOfRow(int y, RowScratch& scratch) const;

    /// Shows the overlay mask, if there is one, on a row of 8-bit colour.
    void TintRow(int y, std::uint8_t* pixels, int channels) const;

private:
    struct Element {
        const CDIBBits* mask; ///< Held by its group.
        std::optional<CDIBBits> secondMask;
        int localAmount;
    };

    [[nodiscard]] bool AddGroup(const CDevelopParams& develop, int number);
    void Place(const UnsharpMaskSettings& settings, Size maskSize, int width);
    [[nodiscard]] int SecondMaskRow(int y) const;
    [[nodiscard]] int MaskRow(int y) const;
    void AddCoverage(const Element& element, int y, double* sums) const;

    std::array<CMultiDIBAccessor, 3> m_groups;
    std::vector<Element> m_elements;
    std::optional<CDIBBits> m_overlay;
    Bgr24::Pixel m_overlayColour = {};
    int m_baseAmount = 0;

    double m_scale = 1.0; ///< Mask pixels to a pixel of the result.
    std::int64_t m_firstRow = 0;
    int m_lastRow = 0;
    std::vector<int> m_columns; ///< The mask column of each column of the result.
};

} // namespace sharpen
