/*
 * Turns the painted masks of groups 4 to 6 into an amount of sharpening for each pixel of the
 * result. Lock collects the masks of the active groups and has Place work out where the result
 * lies on them. After that AmountsOfRow sums what the masks add to the base amount, and TintRow
 * draws the overlay, both for any row and without changing the object. Masks may have another
 * resolution than the picture, so each position goes through m_scale, m_firstRow and m_columns.
 */
#include "Common/PImage/filters/sharpen/SelectiveMasks.h"

#include "Common/PImage/core/BlendPixels.h"
#include "Common/PImage/core/CDIB.h"
#include "Common/PImage/filters/sharpen/GainRule.h"
#include "Common/PImage/filters/sharpen/WorkArea.h"
#include "develop/settings/CDevelopParams.h"
#include "develop/settings/SelectiveMaskQueries.h"

#include <algorithm>

namespace sharpen {

namespace {

constexpr int kPercentPerLocalAmount = 3;
constexpr double kOverlayOpacity = 0.5882352941176471; // 150 of 255

/// How much of a pixel each level of a mask covers.
constexpr auto kCoverage = [] {
    std::array<double, 256> coverage = {};
    for (std::size_t level = 0; level < coverage.size(); ++level)
        coverage[level] = static_cast<double>(level) / 255;
    return coverage;
}();

/// A row of a mask that goes on for ever, upwards and to the right.
class MaskLine {
public:
    // Only the upper ends are clamped here, so row and column must not be negative.
    MaskLine(const CDIBBits& mask, int row)
        : m_levels(mask.Row(std::min(row, mask.height - 1))), m_lastColumn(mask.width - 1)
    {
    }

    int operator[](int column) const { return m_levels[std::min(column, m_lastColumn)]; }

private:
    const std::uint8_t* m_levels;
    int m_lastColumn;
};

bool IsMask(const CDIBBits& bits)
{
    return bits.bitsPerPixel == 8;
}

/// The column and the stored row of the masks at which the result begins.
struct MaskOrigin {
    std::int64_t column = 0;
    std::int64_t row = 0;
};

// The areas count rows from the top and the bitmaps store them from the bottom, so the bottom edge
// gives the first row: with 100 rows and a bottom of 79 it is 99 - 79 = 20. The mask area comes
// first, cut to the mask. If nothing of it is left, the source area is scaled to the mask instead,
// and without that the origin is 0.
MaskOrigin FindOrigin(const UnsharpMaskSettings& settings, Size maskSize, double scale)
{
    const int lastRow = maskSize.height - 1;
    const Rect& area = settings.develop->Group(kLeadingGroup).maskArea;
    const Rect clipped = {std::max(area.left, 0), std::max(area.top, 0),
                          std::min(area.right, maskSize.width - 1), std::min(area.bottom, lastRow)};
    if (!clipped.IsEmpty())
        return {clipped.left, lastRow - clipped.bottom};
    if (settings.sourceArea.IsEmpty())
        return {};

    const std::int64_t bottom = KRTCore::Truncate(settings.sourceArea.bottom * scale);
    return {KRTCore::Truncate(settings.sourceArea.left * scale), std::max<std::int64_t>(lastRow - bottom, 0)};
}

int ClampToIndex(std::int64_t position, int last)
{
    return static_cast<int>(std::clamp<std::int64_t>(position, 0, last));
}

} // namespace

std::optional<SelectiveMasks> SelectiveMasks::Lock(const UnsharpMaskSettings& settings, int width)
{
    SelectiveMasks masks;
    const CDevelopParams* develop = settings.develop;
    const std::optional<Size> maskSize =
        develop ? FindActiveSelectiveMaskSize(SelectiveGroupSet::Groups4To6, *develop) : std::nullopt;
    // Without develop settings or an active mask the result is an object with no elements, not a
    // failure.
    if (!maskSize)
        return masks;

    const auto isActive = [develop](int number) { return develop->Group(number).HasActiveAdjustment(); };
    for (const int number : {4, 5, 6}) {
        if (isActive(number) && !masks.AddGroup(*develop, number))
            return std::nullopt;
    }
    if (settings.showSelectiveMask) {
        Rgba64::Pixel wideColour;
        const CDIBPtr overlay = develop->GetSelectiveMask(isActive(4), isActive(5), isActive(6),
                                                          &masks.m_overlayColour, &wideColour);
        // The overlay is for display: if it is missing or cannot be locked, sharpening goes on
        // without the tint.
        if (overlay)
            masks.m_overlay = overlay->LockBits();
    }
    // With sharpening switched off in the develop settings, the masks alone raise the amount.
    masks.m_baseAmount = develop->sharpening.enabled ? settings.amount : 0;
    masks.Place(settings, *maskSize, width);
    return masks;
}

bool SelectiveMasks::AddGroup(const CDevelopParams& develop, int number)
{
    // The elements point to bits that the accessor hands out, so it is a member and not a local.
    CMultiDIBAccessor& accessor = m_groups[number - kLeadingGroup];
    CollectGroupMasks(&develop, number, &accessor);
    accessor.Add();
    for (int k = 0; k < accessor.GetMaskCount(); ++k) {
        const CMultiDIBAccessor::Entry& entry = accessor.GetEntry(k);
        const CDIBPtr& second = develop.Group(number).elements[entry.elementIndex].secondMask;
        Element element = {&accessor.GetBits(k), second ? second->LockBits() : std::nullopt,
                           entry.localAmount};
        // One mask of the wrong depth, or a second mask that cannot be locked, fails the whole
        // group, even if its amount is 0.
        if (!IsMask(*element.mask) || (second && !(element.secondMask && IsMask(*element.secondMask))))
            return false;
        // An amount of 0 would add nothing to any pixel.
        if (element.localAmount != 0)
            m_elements.push_back(std::move(element));
    }
    return true;
}

void SelectiveMasks::Place(const UnsharpMaskSettings& settings, Size maskSize, int width)
{
    // Mask pixels for each pixel of the picture: a mask 500 wide for a working width of 2000 gives
    // 0.25.
    if (settings.workingSize.width != 0)
        m_scale = static_cast<double>(maskSize.width) / settings.workingSize.width;
    const MaskOrigin origin = FindOrigin(settings, maskSize, m_scale);
    m_firstRow = origin.row;
    m_lastRow = maskSize.height - 1;
    m_columns.resize(width);
    // The columns are the same for every row, so they are worked out once. At a scale of 0.25 and
    // an origin of 100, x = 10 lies at 2.5, which rounds to the even 2 and gives column 102.
    for (int x = 0; x < width; ++x) {
        const int distance = KRTCore::RoundHalfEven(static_cast<float>(x * m_scale));
        m_columns[x] = ClampToIndex(origin.column + distance, maskSize.width - 1);
    }
}

int SelectiveMasks::SecondMaskRow(int y) const
{
    // Rows are cut off where columns are rounded: with a first row of 20 and a scale of 0.25, y =
    // 11 gives 20 + 2 = 22.
    return ClampToIndex(m_firstRow + KRTCore::Truncate(y * m_scale), m_lastRow);
}

/// One row lower, on purpose: evening that out would move every mask that has been painted.
int SelectiveMasks::MaskRow(int y) const
{
    return std::max(SecondMaskRow(y) - 1, 0);
}

void SelectiveMasks::AddCoverage(const Element& element, int y, double* sums) const
{
    const MaskLine first(*element.mask, MaskRow(y));
    const double amount = element.localAmount;
    // A second mask scales the first down. Full coverage, an amount of 40 and a second level of 51
    // add 40 * 0.2 = 8.
    if (element.secondMask) {
        const MaskLine second(*element.secondMask, SecondMaskRow(y));
        for (const int column : m_columns)
            *sums++ += kCoverage[first[column]] * amount * kCoverage[second[column]];
    } else {
        for (const int column : m_columns)
            *sums++ += kCoverage[first[column]] * amount;
    }
}

const int* SelectiveMasks::AmountsOfRow(int y, RowScratch& scratch) const
{
    // Clears what the previous row left in the scratch.
    scratch.sums.assign(m_columns.size(), 0.0);
    for (const Element& element : m_elements)
        AddCoverage(element, y, scratch.sums.data());

    scratch.amounts.resize(m_columns.size());
    std::ranges::transform(scratch.sums, scratch.amounts.begin(), [base = m_baseAmount](double sum) {
        // The sum loses its fraction before it is tripled: a base of 100 and a sum of 20.7 give
        // 100 + 3 * 20 = 160. Negative sums lower the amount, and whatever falls below 1 becomes
        // 1, the least that LocalGain has divisors for.
        const double amount = base + kPercentPerLocalAmount * static_cast<double>(KRTCore::Truncate(sum));
        return std::clamp(KRTCore::Truncate(amount), kLeastLocalAmount, kGreatestLocalAmount);
    });
    // Points into the scratch, and so holds until the next call with the same one.
    return scratch.amounts.data();
}

void SelectiveMasks::TintRow(int y, std::uint8_t* pixels, int channels) const
{
    if (!m_overlay)
        return;

    const std::uint8_t colour[] = {m_overlayColour.b, m_overlayColour.g, m_overlayColour.r};
    // Takes the same row as the first masks, so the tint lies where they act.
    const MaskLine overlay(*m_overlay, MaskRow(y));
    for (const int column : m_columns) {
        // Level 100 gives 58.8, cut to an opacity of 58. Level 0 leaves the pixel as it is.
        if (const int level = overlay[column]; level != 0)
            BlendPixels(pixels, colour, KRTCore::Truncate(level * kOverlayOpacity), BlendMode::Normal,
                        sizeof colour);
        pixels += channels;
    }
}

} // namespace sharpen
