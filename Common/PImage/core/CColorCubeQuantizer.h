#pragma once

#include "Common/PImage/core/BitmapInfo.h"
#include "Common/PImage/core/PixelLayout.h"

#include <array>
#include <optional>
#include <vector>

/// Reduces 24-bit rows to five bits a channel with an 8 × 8 ordered dither. Rows are independent, so threads
/// may share one quantiser.
class CColorCubeQuantizer {
public:
    /// As a last column: the last of the row.
    static constexpr int kRowEnd = -1;

    explicit CColorCubeQuantizer(int width) : m_width(width) {}

    /// Writes the columns from `first` to `last`, both included, as 5-5-5 words.
    void MapRow(const Bgr24::Pixel* row, std::uint16_t* out, int y, int first = 0, int last = kRowEnd) const;

    /// The same, but as 24-bit pixels.
    void MapRow(const Bgr24::Pixel* row, Bgr24::Pixel* out, int y, int first = 0, int last = kRowEnd) const;

private:
    int m_width;
};

/// A palette that holds every combination of some evenly spaced levels of blue, green and red. Red changes
/// fastest.
class ColourCube {
public:
    /// The cube that makes the most of `colourCount` entries. Nothing unless that is from 8 to 256.
    [[nodiscard]] static std::optional<ColourCube> Select(int colourCount);

    /// Of blue, green and red.
    [[nodiscard]] const std::array<int, 3>& GetLevels() const { return m_levels; }
    [[nodiscard]] std::vector<RgbQuad> GetPalette() const;

    [[nodiscard]] std::uint8_t NearestIndex(Bgr24::Pixel pixel) const;

    /// With the quantiser's ordered dither, for a pixel in column `x` of row `y`.
    [[nodiscard]] std::uint8_t DitheredIndex(Bgr24::Pixel pixel, int x, int y) const;

private:
    explicit ColourCube(const std::array<int, 3>& levels) : m_levels(levels) {}

    std::array<int, 3> m_levels;
};
