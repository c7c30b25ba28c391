/*
 * Paints a contact sheet that shows the filters side by side. MakeTiles applies each filter to one
 * painted landscape, or to a noisy copy of it, and pairs the result with a caption. PaintGallery
 * sizes a sheet for all the tiles, and DrawTile copies each one into its cell and writes the
 * caption below. Rows count from the bottom up throughout, so the first line of tiles gets the
 * highest y. If one tile cannot be drawn, the caller gets a null picture instead of a partial
 * sheet.
 */
#include "samples/Gallery.h"

#include "Common/PImage/core/Render.h"
#include "Common/PImage/filters/blur/CGaussianBlur.h"
#include "Common/PImage/filters/blur/CMedian.h"
#include "Common/PImage/filters/colour/CChannelMixer.h"
#include "Common/PImage/filters/colour/CColorize.h"
#include "Common/PImage/filters/colour/CHSL.h"
#include "Common/PImage/filters/colour/CRGB.h"
#include "Common/PImage/filters/colour/CSaturation.h"
#include "Common/PImage/filters/colour/CSplitTone.h"
#include "Common/PImage/filters/convolve/CConvolve.h"
#include "Common/PImage/filters/convolve/CCrosshatch.h"
#include "Common/PImage/filters/convolve/CEdgeDetect.h"
#include "Common/PImage/filters/convolve/CSobel.h"
#include "Common/PImage/filters/denoise/CHybridNoiseRemoval.h"
#include "Common/PImage/filters/denoise/CPyramidNoiseRemoval.h"
#include "Common/PImage/filters/geometry/CBulge.h"
#include "Common/PImage/filters/geometry/CDistortionCorrection.h"
#include "Common/PImage/filters/geometry/CFreeAngleRotate.h"
#include "Common/PImage/filters/geometry/CPerspectiveCorrection.h"
#include "Common/PImage/filters/geometry/CRadialWaves.h"
#include "Common/PImage/filters/geometry/CRipple.h"
#include "Common/PImage/filters/geometry/CShear.h"
#include "Common/PImage/filters/geometry/CSwirl.h"
#include "Common/PImage/filters/resample/CCrop.h"
#include "Common/PImage/filters/resample/CResample.h"
#include "Common/PImage/filters/sharpen/CUnsharpMask.h"
#include "Common/PImage/filters/stylise/CAddNoise.h"
#include "Common/PImage/filters/stylise/CAntialiasAroundCircle.h"
#include "Common/PImage/filters/stylise/CEmboss.h"
#include "Common/PImage/filters/stylise/COilPaint.h"
#include "Common/PImage/filters/stylise/CPosterize.h"
#include "Common/PImage/filters/stylise/CScatteredTiles.h"
#include "Common/PImage/filters/stylise/CSolarize.h"
#include "Common/PImage/filters/stylise/CThreshold.h"
#include "Common/PImage/filters/stylise/CWeave.h"
#include "samples/Caption.h"
#include "samples/Landscape.h"
#include "tests/support/Pictures.h"

namespace {

constexpr Size kTile = {240, 160};
constexpr int kColumns = 5;
constexpr int kMargin = 8;
// 248 by 186 pixels. The width includes the margin on the right only; the sheet adds the one on
// the left.
constexpr Size kCell = {kTile.width + kMargin, kTile.height + kCaptionHeight + 2 * kMargin};
constexpr Bgr24::Pixel kPaper = {34, 28, 26}, kInk = {220, 220, 220};
// The bytes 0x22, 0x1C and 0x1A are the 34, 28 and 26 of kPaper, so change both together. It goes
// to the filters that take a fill colour.
constexpr PackedColour kFill = {0x221C1A};
constexpr auto kBicubic = InterpolationMode::Bicubic;

// The caption is not owned, so it has to be a string that outlives the tile, such as a literal.
struct Tile {
    const char* caption;
    CDIBPtr picture;
};

// The caller names only the filter; the settings type is deduced from the argument. The same
// source serves many tiles, so the gallery relies on filters leaving their source unchanged.
template <class Filter, class Settings>
CDIBPtr With(const CDIBPtr& source, const Settings& settings)
{
    return Apply<Filter>(source, FilterParams<Settings>(settings));
}

std::vector<Tile> MakeTiles()
{
    const CDIBPtr scene = PaintLandscape(kTile);
    // The three denoising tiles all start from this one picture, so their results can be compared
    // with each other and with the tile that shows the noise.
    const CDIBPtr noisy = With<CAddNoise>(scene, AddNoiseSettings{.amount = 1000, .strength = 24, .seed = 1});
    // The perspective settings hold only the address of these corners. They stay alive long enough
    // because the filter runs while the list below is being built.
    const Quadrilateral corners = {{{50, 14}, {200, 0}, {240, 160}, {0, 140}}};
    // The order here is the order on the sheet, from left to right and top to bottom. Captions
    // should keep to letters and spaces, as the font has nothing else, and to 20 characters, which
    // at 12 pixels each fill the 240 of a tile; a longer one would run into the next cell. The
    // picture to be rotated is made smaller first: 180 by 120 turned by 12 degrees spans about 201
    // by 155 and fits a tile, while the full scene would span about 268 by 206.
    return {
        {"Source", scene},
        {"Crop", With<CCrop>(scene, CropSettings{{40, 30, 190, 130}})},
        {"Resample", ResizeDIB(scene, {150, 100})},
        {"Gaussian blur", With<CGaussianBlur>(scene, GaussianBlurSettings{9})},
        {"Unsharp mask",
         With<CUnsharpMask>(scene, UnsharpMaskSettings{.amount = 400, .threshold = 4, .falloff = 100})},
        {"Add noise", noisy},
        {"Median of noise", With<CMedian>(noisy, MedianSettings())},
        {"Hybrid denoise", With<CHybridNoiseRemoval>(noisy, HybridNoiseRemovalSettings{8, 1, 1})},
        {"Pyramid denoise", With<CPyramidNoiseRemoval>(
                                noisy, PyramidNoiseRemovalSettings{1, 0.15, 0.3, 1, kDefaultLuminanceLevels,
                                                                   kDefaultLuminanceLevels})},
        {"Oil paint", With<COilPaint>(scene, OilPaintSettings{4, 16})},
        {"HSL", With<CHSL>(scene, HSLSettings{45, 5})},
        {"Saturation", With<CSaturation>(scene, SaturationSettings{70})},
        {"RGB", With<CRGB>(scene, RGBSettings{15, 30, -40})},
        {"Channel mixer", With<CChannelMixer>(scene, ChannelMixerSettings{70, 5, 25})},
        {"Colorize", With<CColorize>(scene, ColorizeSettings{9, 45})},
        {"Split tone", With<CSplitTone>(scene, SplitToneSettings{185, 70, 45, 70})},
        {"Solarize", With<CSolarize>(scene, SolarizeSettings{140, true})},
        {"Posterize", With<CPosterize>(scene, PosterizeSettings{5})},
        {"Threshold", With<CThreshold>(scene, ThresholdSettings{118})},
        {"Emboss", With<CEmboss>(scene, EmbossSettings{135, 35, 12, 1})},
        {"Convolve", With<CConvolve>(scene, ConvolveSettings{{-2, -1, 0, -1, 1, 1, 0, 1, 2}})},
        {"Sobel", With<CSobel>(scene, SobelSettings())},
        {"Edge detect", With<CEdgeDetect>(scene, EdgeDetectSettings())},
        {"Crosshatch", With<CCrosshatch>(scene, CrosshatchSettings())},
        {"Weave", With<CWeave>(scene, WeaveSettings{100, 60, kFill})},
        {"Scattered tiles",
         With<CScatteredTiles>(scene, ScatteredTilesSettings{700, 700, true, 90, kFill, 7})},
        {"Circle", With<CAntialiasAroundCircle>(scene, AntialiasAroundCircleSettings{kFill})},
        {"Rotate", With<CFreeAngleRotate>(ResizeDIB(scene, {180, 120}),
                                          FreeAngleRotateSettings{12, kBicubic, kFill, true})},
        {"Perspective",
         With<CPerspectiveCorrection>(
             scene,
             PerspectiveCorrectionSettings{&corners, false, false, true, kFill, kBicubic, {0, 0, 240, 160}})},
        {"Lens", With<CDistortionCorrection>(
                     scene, DistortionCorrectionSettings{500, 500, 70, LensMode::Pincushion, false, false,
                                                         true, kFill, kBicubic})},
        {"Swirl", With<CSwirl>(scene, SwirlSettings{500, 500, 280, 160, 2, true, true, true})},
        {"Bulge", With<CBulge>(scene, BulgeSettings{350, 620, 220, 60, true, true, true, kFill, kBicubic})},
        {"Shear", With<CShear>(scene, ShearSettings{100, 0, false, kBicubic, kFill})},
        {"Ripple", With<CRipple>(scene, RippleSettings{500, 500, 6, 30, 20, true, true, true})},
        {"Radial waves",
         With<CRadialWaves>(scene, RadialWavesSettings{500, 500, 600, 480, 60, true, true, true})},
    };
}

/// Draws the tile in the middle of its cell, above the caption.
bool DrawTile(const CDIBPtr& sheet, const Tile& tile, Point cell)
{
    const auto draw = [&](PixelRows<const Bgr24> in, PixelRows<Bgr24> out) {
        // Half of the unused space goes on each side. A picture of 150 by 100 starts 45 pixels to
        // the right of the cell's corner and, past the caption and half a margin, 44 above it. The
        // copy below does not clip, so a result much larger than kTile would spill over its
        // neighbours or leave the sheet.
        const int left = cell.x + (kTile.width - in.Width()) / 2;
        const int bottom = cell.y + kCaptionHeight + kMargin / 2 + (kTile.height - in.Height()) / 2;
        for (int y = 0; y < in.Height(); ++y)
            std::copy_n(in[y], in.Width(), out[bottom + y] + left);
        // The caption starts at the cell's own corner, so it stays aligned to the left however
        // narrow the picture is. With a full-size tile, 4 rows remain free between the two.
        DrawCaption(out, cell, tile.caption, kInk);
        return true;
    };
    // A null result means that the tile was not drawn, and it makes PaintGallery give up.
    return RenderInto<Bgr24>(tile.picture, sheet, draw) != nullptr;
}

} // namespace

CDIBPtr PaintGallery()
{
    const std::vector<Tile> tiles = MakeTiles();
    // Rounds up, so that a last line that is only partly filled still gets its space: 35 tiles
    // make 7 lines, 36 would make 8. The sheet for 35 is 1248 by 1310 pixels.
    const int lines = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
    CDIBPtr sheet =
        FlatPicture<Bgr24>({kColumns * kCell.width + kMargin, lines * kCell.height + kMargin}, kPaper);
    for (int i = 0; i < std::ssize(tiles); ++i) {
        // Tile 7 of 35 is in column 2 of the second line, so its corner is at x = 8 + 2 * 248 =
        // 504 and y = 8 + 5 * 186 = 938.
        const Point cell = {kMargin + i % kColumns * kCell.width,
                            kMargin + (lines - 1 - i / kColumns) * kCell.height};
        if (!DrawTile(sheet, tiles[i], cell))
            return {};
    }
    return sheet;
}
