#include "Common/PImage/core/CMedianCutQuantizer.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdlib>

namespace {

using Triple = std::array<int, 3>;
using Cells = std::span<const std::uint16_t>;

constexpr int kBlue = Bgr24::kBlue, kGreen = Bgr24::kGreen, kRed = Bgr24::kRed;

/// Of axes that are equally long, the first here is split.
constexpr std::array kAxes = {kGreen, kRed, kBlue};

// The eye tells greens apart best and blues worst, so green has the finest cells and the most weight.
constexpr Triple kCellCounts = {32, 64, 32};
constexpr Triple kCellSizes = {8, 4, 8};
constexpr Triple kWeights = {1, 3, 2};

/// The inverse map is filled in blocks of this many cells, which share one search of the palette.
constexpr Triple kBlockCells = {4, 8, 4};

/// The triple whose value on each axis is `valueOn(axis)`.
template <class ValueOn>
Triple EachAxis(const ValueOn& valueOn)
{
    return {valueOn(kBlue), valueOn(kGreen), valueOn(kRed)};
}

template <class Colour>
Triple TripleOf(const Colour& colour)
{
    return {colour.b, colour.g, colour.r};
}

Triple CellOf(const Triple& colour)
{
    return EachAxis([&](int axis) { return static_cast<std::uint8_t>(colour[axis]) / kCellSizes[axis]; });
}

Triple CentreOf(const Triple& cell)
{
    return EachAxis([&](int axis) { return cell[axis] * kCellSizes[axis] + kCellSizes[axis] / 2; });
}

int PlaceOf(const Triple& cell)
{
    return (cell[kBlue] * kCellCounts[kGreen] + cell[kGreen]) * kCellCounts[kRed] + cell[kRed];
}

int WeightedSquare(const Triple& difference)
{
    const Triple weighted = EachAxis([&](int axis) { return difference[axis] * kWeights[axis]; });
    return weighted[0] * weighted[0] + weighted[1] * weighted[1] + weighted[2] * weighted[2];
}

/// The cells from `min` to `max`, both included.
struct Box {
    Triple min;
    Triple max;
    int volume = 0; ///< The weighted square of the diagonal; 0 for a single cell, which cannot be split.
    int occupiedCells = 0;

    [[nodiscard]] int Length(int axis) const { return (max[axis] - min[axis]) * kCellSizes[axis]; }

    template <class Visit>
    void ForEachCell(const Visit& visit) const
    {
        for (int b = min[kBlue]; b <= max[kBlue]; ++b) {
            for (int g = min[kGreen]; g <= max[kGreen]; ++g) {
                for (int r = min[kRed]; r <= max[kRed]; ++r)
                    visit(Triple{b, g, r});
            }
        }
    }
};

/// The smallest box around the occupied cells of `box`.
Box Shrunk(const Box& box, Cells counts)
{
    Box tight = {.min = box.max, .max = box.min};
    box.ForEachCell([&](const Triple& cell) {
        if (counts[PlaceOf(cell)] == 0)
            return;
        tight.min = EachAxis([&](int axis) { return std::min(tight.min[axis], cell[axis]); });
        tight.max = EachAxis([&](int axis) { return std::max(tight.max[axis], cell[axis]); });
        ++tight.occupiedCells;
    });
    tight.volume = WeightedSquare(EachAxis([&](int axis) { return tight.Length(axis); }));
    return tight;
}

/// Halves the box across its longest axis, leaves it the lower half and returns the upper.
Box Split(Box& box, Cells counts)
{
    const int axis = std::ranges::max(kAxes, {}, [&](int each) { return box.Length(each) * kWeights[each]; });
    Box upper = box;
    box.max[axis] = (box.min[axis] + box.max[axis]) / 2;
    upper.min[axis] = box.max[axis] + 1;
    box = Shrunk(box, counts);
    return Shrunk(upper, counts);
}

RgbQuad MeanColour(const Box& box, Cells counts)
{
    std::int64_t total = 0;
    std::array<std::int64_t, 3> sums = {};
    box.ForEachCell([&](const Triple& cell) {
        const int count = counts[PlaceOf(cell)];
        total += count;
        for (const int axis : kAxes)
            sums[axis] += count * CentreOf(cell)[axis];
    });
    assert(total > 0);
    const auto mean = [&](int axis) { return static_cast<std::uint8_t>((sums[axis] + total / 2) / total); };
    return {mean(kBlue), mean(kGreen), mean(kRed)};
}

/// Lists the entries that can be the nearest to some colour from `low` to `high`. An entry is out when even
/// its closest approach is farther than another entry's farthest.
std::span<std::uint8_t> FindCandidates(PaletteView palette, const Triple& low, const Triple& high,
                                       std::array<std::uint8_t, 256>& room)
{
    int bound = INT_MAX;
    for (const RgbQuad& entry : palette) {
        const Triple colour = TripleOf(entry);
        const auto farthest = [&](int axis) {
            return std::max(colour[axis] - low[axis], high[axis] - colour[axis]);
        };
        bound = std::min(bound, WeightedSquare(EachAxis(farthest)));
    }

    std::size_t count = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Triple colour = TripleOf(palette[i]);
        const auto closest = [&](int axis) {
            return colour[axis] - std::clamp(colour[axis], low[axis], high[axis]);
        };
        if (WeightedSquare(EachAxis(closest)) <= bound)
            room[count++] = static_cast<std::uint8_t>(i);
    }
    return std::span(room).first(count);
}

/// Small errors pass whole, middling ones at half slope, and large ones are capped. Otherwise a
/// colour far from every entry would smear its error over its neighbours.
int LimitError(int error)
{
    constexpr int kKnee = 16;
    const int size = std::abs(error);
    const int limited = std::min({size, (size + kKnee) / 2, 2 * kKnee});
    return error < 0 ? -limited : limited;
}

} // namespace

CMedianCutQuantizer::CMedianCutQuantizer(int colourCount, int width, Dithering dithering)
    : m_colourCount(std::clamp(colourCount, 1, 256)),
      m_dithering(dithering),
      m_cells(kCellCounts[kBlue] * kCellCounts[kGreen] * kCellCounts[kRed]),
      m_errors(static_cast<std::size_t>(width) + 2)
{
}

void CMedianCutQuantizer::CountRow(Row row)
{
    for (const Bgr24::Pixel& pixel : row) {
        std::uint16_t& count = m_cells[PlaceOf(CellOf(TripleOf(pixel)))];
        if (count < UINT16_MAX)
            ++count;
    }
}

void CMedianCutQuantizer::MedianCut()
{
    std::vector<Box> boxes = {Shrunk({{0, 0, 0}, CellOf({255, 255, 255})}, m_cells)};
    while (std::ssize(boxes) < m_colourCount) {
        // The first half of the colours goes to where the picture is richest, the rest to its outliers.
        const bool byOccupancy = 2 * std::ssize(boxes) <= m_colourCount;
        Box& chosen = *std::ranges::max_element(boxes, {}, [=](const Box& box) {
            return byOccupancy && box.volume > 0 ? box.occupiedCells : box.volume;
        });
        if (chosen.volume == 0)
            break;
        boxes.push_back(Split(chosen, m_cells));
    }

    std::vector<RgbQuad> palette(boxes.size());
    std::ranges::transform(boxes, palette.begin(),
                           [this](const Box& box) { return MeanColour(box, m_cells); });
    SetPalette(palette);
}

void CMedianCutQuantizer::SetPalette(PaletteView palette)
{
    m_palette.clear();
    for (const RgbQuad& entry : palette.first(std::min<std::size_t>(palette.size(), m_colourCount)))
        m_palette.push_back({entry.b, entry.g, entry.r});
    std::ranges::fill(m_cells, 0);
}

void CMedianCutQuantizer::FillInverseMap(const Triple& cell)
{
    const Triple first =
        EachAxis([&](int axis) { return cell[axis] / kBlockCells[axis] * kBlockCells[axis]; });
    const Box block = {first, EachAxis([&](int axis) { return first[axis] + kBlockCells[axis] - 1; })};

    std::array<std::uint8_t, 256> room = {};
    const std::span candidates = FindCandidates(m_palette, CentreOf(block.min), CentreOf(block.max), room);
    block.ForEachCell([&](const Triple& each) {
        const Triple centre = CentreOf(each);
        const auto distance = [&](std::uint8_t entry) {
            const Triple colour = TripleOf(m_palette[entry]);
            return WeightedSquare(EachAxis([&](int axis) { return colour[axis] - centre[axis]; }));
        };
        m_cells[PlaceOf(each)] = std::ranges::min(candidates, {}, distance) + 1;
    });
}

inline std::uint8_t CMedianCutQuantizer::NearestEntry(const Triple& colour)
{
    const std::uint16_t& known = m_cells[PlaceOf(CellOf(colour))];
    if (known == 0) [[unlikely]]
        FillInverseMap(CellOf(colour));
    return static_cast<std::uint8_t>(known - 1);
}

void CMedianCutQuantizer::MapRow(Row row, std::uint8_t* indices)
{
    assert(!m_palette.empty() && row.size() + 2 == m_errors.size());
    if (m_dithering == Dithering::FloydSteinberg)
        DiffuseRow(row, indices);
    else
        std::ranges::transform(row, indices, [this](auto pixel) { return NearestEntry(TripleOf(pixel)); });
}

// A pixel's error goes 7/16 to the next pixel, and 3/16, 5/16 and 1/16 to the next row's pixels behind, under
// and ahead of it. One buffer serves both rows, because the sum for a column is complete only when the
// column has been read.
void CMedianCutQuantizer::DiffuseRow(Row row, std::uint8_t* indices)
{
    const std::ptrdiff_t step = m_rightToLeft ? -1 : 1;
    std::ptrdiff_t x = m_rightToLeft ? std::ssize(row) - 1 : 0;
    m_rightToLeft = !m_rightToLeft;

    auto* owed = &m_errors[1];
    Triple previous = {}; // The error of the pixel before.
    Triple pending = {};  // What the next row is owed so far under that pixel.
    for (std::size_t left = row.size(); left > 0; --left, x += step) {
        const Triple wanted = EachAxis([&](int axis) {
            const int carried = (7 * previous[axis] + owed[x][axis] + 8) >> 4;
            return std::clamp(TripleOf(row[x])[axis] + LimitError(carried), 0, 255);
        });
        indices[x] = NearestEntry(wanted);

        const Triple given = TripleOf(m_palette[indices[x]]);
        for (const int axis : kAxes) {
            const int error = wanted[axis] - given[axis];
            owed[x - step][axis] = static_cast<std::int16_t>(pending[axis] + 3 * error);
            pending[axis] = previous[axis] + 5 * error;
            previous[axis] = error;
        }
    }
    for (const int axis : kAxes)
        owed[x - step][axis] = static_cast<std::int16_t>(pending[axis]);
}
