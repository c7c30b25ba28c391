/*
 * Finds the pixels of a run that have left the source and can bring them back into it. AreaOf
 * gives the limits, MarkStrays tests every plane against them, and ClampToOutputPosition relies on
 * the marks that this leaves in the run.
 */
#include "Common/PImage/filters/geometry/RangeTest.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

constexpr int kStrayColumn = 1;
constexpr int kStrayRow = 2;

Range RangeOf(int extent, PixelChoice choice)
{
    if (choice == PixelChoice::Truncated)
        return {0, static_cast<double>(extent)};

    // Ties go to the even pixel, so the far border belongs to the picture when its last pixel is one.
    const double border = extent - 0.5;
    // For 4 pixels 3.5 would round to 4 and is out. For 3 pixels 2.5 rounds to 2, so the end moves
    // just past it.
    return {-0.5, extent % 2 == 0 ? border : std::nextafter(border, extent)};
}

bool Contains(Range range, double coordinate)
{
    return coordinate >= range.low && coordinate < range.end;
}

int MarkStraysOf(const PixelRun* run, Area area, int* marks)
{
    const int count = run->count;
    std::fill_n(marks, count, 0);
    // One stray plane marks the whole pixel, and a mark of 3 means that both axes have strayed.
    for (int plane = 0; plane < run->planeCount; ++plane) {
        const Positions& positions = run->planes[plane];
        for (int n = 0; n < count; ++n) {
            marks[n] |= (Contains(area.columns, positions.x[n]) ? 0 : kStrayColumn) |
                        (Contains(area.rows, positions.y[n]) ? 0 : kStrayRow);
        }
    }

    int strays = 0;
    for (int n = 0; n < count; ++n)
        strays += marks[n] != 0 ? 1 : 0;
    return strays;
}

} // namespace

Area AreaOf(Size size, PixelChoice choice)
{
    return {RangeOf(size.width, choice), RangeOf(size.height, choice)};
}

int MarkStrays(const PixelRun& run, const Area& area, RunArray<int>& marks)
{
    return KRTCore::Dispatch<MarkStraysOf>(&run, area, marks.data());
}

void ClampToOutputPosition(PixelRun& run, Size source)
{
    for (int plane = 0; plane < run.planeCount; ++plane) {
        for (int n = 0; n < run.count; ++n) {
            // The marks don't tell planes apart, so all planes get the new coordinate. Output
            // column 120 of a source 100 wide reads column 99.
            if (run.outside[n] & kStrayColumn)
                run.planes[plane].x[n] = std::min(run.firstColumn + n, source.width - 1);
            if (run.outside[n] & kStrayRow)
                run.planes[plane].y[n] = std::min(run.row, source.height - 1);
        }
    }
    run.outside.fill(0);
}

} // namespace geometry
