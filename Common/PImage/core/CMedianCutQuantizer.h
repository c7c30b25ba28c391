#pragma once

#include "Common/PImage/core/BitmapInfo.h"
#include "Common/PImage/core/PixelLayout.h"

#include <array>
#include <span>
#include <vector>

/// Reduces 24-bit rows to a palette. Either count every row and call MedianCut, or give it a palette; then
/// map the rows, in order and each once, since every row passes its errors on to the next.
class CMedianCutQuantizer {
public:
    enum class Dithering { None, FloydSteinberg };
    using Row = std::span<const Bgr24::Pixel>;

    /// For at most `colourCount` colours, 1 to 256, and rows of `width` pixels.
    CMedianCutQuantizer(int colourCount, int width, Dithering dithering = Dithering::FloydSteinberg);

    void CountRow(Row row);

    /// Chooses the palette by Heckbert's median cut. At least one pixel must have been counted.
    void MedianCut();

    /// Takes no more than the colour count from a palette that is not empty.
    void SetPalette(PaletteView palette);
    [[nodiscard]] PaletteView GetPalette() const { return m_palette; }

    /// Writes one palette index a pixel.
    void MapRow(Row row, std::uint8_t* indices);

private:
    /// Blue, green and red.
    using Triple = std::array<int, 3>;

    [[nodiscard]] std::uint8_t NearestEntry(const Triple& colour);
    void FillInverseMap(const Triple& cell);
    void DiffuseRow(Row row, std::uint8_t* indices);

    int m_colourCount;
    Dithering m_dithering;
    std::vector<RgbQuad> m_palette;

    /// The colour space in 32 × 64 × 32 cells. A cell holds a count of pixels until there is a palette, and
    /// from then on its nearest entry plus 1, or 0 while nobody has asked.
    std::vector<std::uint16_t> m_cells;

    /// Sixteenths of a level owed to the next row, with a spare column at each end.
    std::vector<std::array<std::int16_t, 3>> m_errors;
    bool m_rightToLeft = false;
};
