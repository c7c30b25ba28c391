/*
 * Draws text in a built-in font of 5 by 5 dots. DrawCaption visits each pixel of the caption's
 * box, works out which character and dot it falls on, and colours it if IsInked finds that dot
 * set.
 */
#include "samples/Caption.h"

#include <cctype>

namespace {

constexpr int kColumns = 5, kLines = 5;
// A height of 10 makes each dot 2 by 2 pixels, and a character with its gap 12 pixels wide.
constexpr int kScale = kCaptionHeight / kLines;
constexpr int kAdvance = (kColumns + 1) * kScale;

// clang-format off
constexpr std::string_view kFont[2][kLines] = {
    {" ###  ####   #### ####  ##### #####  #### #   #  ###      # #   # #     #   # ",
     "#   # #   # #     #   # #     #     #     #   #   #       # #  #  #     ## ## ",
     "##### ####  #     #   # ####  ####  #  ## #####   #       # ###   #     # # # ",
     "#   # #   # #     #   # #     #     #   # #   #   #   #   # #  #  #     #   # ",
     "#   # ####   #### ####  ##### #      #### #   #  ###   ###  #   # ##### #   # "},
    {"#   #  ###  ####   ###  ####   #### ##### #   # #   # #   # #   # #   # ##### ",
     "##  # #   # #   # #   # #   # #       #   #   # #   # #   #  # #   # #     #  ",
     "# # # #   # ####  # # # ####   ###    #   #   # #   # # # #   #     #     #   ",
     "#  ## #   # #     #  #  #  #      #   #   #   #  # #  ## ##  # #    #    #    ",
     "#   #  ###  #      ## # #   # ####    #    ###    #   #   # #   #   #   ##### "},
};
// clang-format on

bool IsInked(char character, int column, int line)
{
    constexpr int kLettersARow = 13;
    // toupper needs a value in the range of unsigned char. P gives 15, which is the second row of
    // the font, letter 2, starting at column 12. Column 5 is the gap, which the strings contain
    // too.
    const int letter = std::toupper(static_cast<unsigned char>(character)) - 'A';
    return letter >= 0 && letter < 2 * kLettersARow &&
           kFont[letter / kLettersARow][line][letter % kLettersARow * (kColumns + 1) + column] == '#';
}

} // namespace

void DrawCaption(PixelRows<Bgr24> picture, Point corner, std::string_view text, Bgr24::Pixel colour)
{
    // Cuts the text at the picture's right edge. Height is not clipped, so kCaptionHeight rows
    // must exist from the corner up.
    const int width = std::min(static_cast<int>(text.size()) * kAdvance, picture.Width() - corner.x);
    for (int y = 0; y < kCaptionHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            if (IsInked(text[x / kAdvance], x % kAdvance / kScale, kLines - 1 - y / kScale))
                picture[corner.y + y][corner.x + x] = colour;
        }
    }
}
