/*
 * Lists the image filters under test, each as a name, a function that makes the filter and one
 * that draws random parameters for it. The drawing functions take their choices from a Draw and
 * fill the settings struct of one filter, which Entry then wraps in FilterParams behind the common
 * CFilterParams type. Objects that the settings merely point to, such as corners or a coordinate
 * map, are handed to Draw::Keep, so the Draw has to outlive the parameters. The braces that fill
 * the structs evaluate from left to right, which gives the draws the same order in every build, as
 * the pinned digests need.
 */
#include "tests/sweep/FilterCatalogue.h"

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
#include "develop/settings/CDevelopParams.h"
#include "tests/support/Pictures.h"

namespace {

// The second argument is passed for its type alone. The stored functions are plain pointers, which
// cannot carry a lambda object, so they construct the lambda again from its type. This works for
// lambdas without captures; one that captures something does not compile here.
template <class Filter, class DrawSettings>
constexpr CatalogueEntry Entry(const char* name, DrawSettings)
{
    // The flag is found from the return type of the lambda, without calling it: a struct with no
    // data members gives false. Adding a first field to such a struct therefore also turns on the
    // check for foreign parameters in Trial.
    return {name, !std::is_empty_v<std::invoke_result_t<DrawSettings, Draw&>>,
            []() -> std::unique_ptr<CImageFilter> { return std::make_unique<Filter>(); },
            [](Draw& draw) -> std::unique_ptr<CFilterParams> {
                auto settings = DrawSettings()(draw);
                // The FilterParams instance follows from what the lambda returns, so the lambda
                // has to return the very settings type that its filter expects, not a similar one.
                return std::make_unique<FilterParams<decltype(settings)>>(std::move(settings));
            }};
}

// Bulge, Shear, rotation, perspective and lens correction all draw through this, so a change to
// the 3 reaches all of them and moves their digests.
InterpolationMode Interpolation(Draw& d)
{
    return d.Mode<InterpolationMode>(3);
}

ConvolveSettings DrawConvolve(Draw& d)
{
    // The listed counts are the squares of 3, 5, 1 and 7, so those kernels are square and have a
    // middle weight. A wild count can be anything from 0 to 90, for example an empty kernel or 10
    // weights, which fill no square.
    std::vector<int> kernel(d.GoesWild() ? d.Within(0, 90) : d.OneOf({9, 25, 1, 49}));
    for (int& weight : kernel)
        weight = d.Int(-2, 5);
    return {kernel, d.Int(0, 30), d.Int(-20, 20), d.Flag()};
}

// Every level gets its own draws, and the fourth field stays 0 in all of them.
NoiseLevels DrawNoiseLevels(Draw& d)
{
    NoiseLevels levels;
    for (NoiseLevelSettings& level : levels) {
        // Each iteration is a pass over the picture, so many of them rightly take long.
        level = {d.Real(0, 1), d.Real(0, 200), d.Real(0, 1), 0, d.Real(0, 1), d.Int(0, 3), d.Within(-1, 2)};
    }
    return levels;
}

// The two calls of DrawNoiseLevels draw separately, so the two sets of levels differ in general.
PyramidNoiseRemovalSettings DrawPyramid(Draw& d)
{
    // The cap of 3 can only take effect when Real returns more than the 2 it was asked for, so the
    // bounds given to a draw are not to be read as hard limits.
    return {d.Real(0.1, 1.2), d.Real(0, 2),       std::min(d.Real(0, 2), 3.0),
            d.Real(0, 1),     DrawNoiseLevels(d), DrawNoiseLevels(d)};
}

// Either the output rectangle or the canvas decides the size of the result. The canvas first gets
// a size near that of the source, and this is replaced when there is no output rectangle.
FreeAngleRotateSettings DrawRotate(Draw& d)
{
    FreeAngleRotateSettings settings = {
        d.Real(-360, 405),  Interpolation(d),     d.Colour(), d.Flag(),       d.Flag(), d.Flag(),
        d.RectIn(d.source), d.SizeNear(d.source), d.Flag(),   d.OutputRect(), d.Flag()};
    if (!settings.hasOutputRect) // The canvas then gives the size of the result.
        settings.canvasSize = d.OutputSize();
    return settings;
}

// Moves each corner of the picture a little and asks for the quadrilateral between them. The
// settings hold a bare pointer to the corners, which therefore live in the Draw and not in this
// function.
PerspectiveCorrectionSettings DrawPerspective(Draw& d)
{
    // Each coordinate is drawn from a span of 3 to either side. For a picture of 37 x 29 the
    // corner at (37, 29) gets an x from 34 to 40 and a y from 26 to 32, so it may lie outside the
    // picture.
    const auto near = [&d](int x, int y) { return Point{d.Int(x - 3, x + 3), d.Int(y - 3, y + 3)}; };
    const auto [width, height] = d.source;
    // The corners go round the picture: top left, top right, bottom right, bottom left. They are
    // drawn and kept before the question whether to pass them at all, so the null case uses up the
    // same draws for them.
    const Quadrilateral* corners =
        d.Keep(Quadrilateral{near(0, 0), near(width, 0), near(width, height), near(0, height)});
    return {d.GoesWild() ? nullptr : corners,
            d.Flag(),
            d.Flag(),
            d.Flag(),
            d.Colour(),
            Interpolation(d),
            {d.Int(0, 0), d.Int(0, 0), d.Int(width, width), d.Int(height, height)},
            d.OutputSize(),
            d.Flag(),
            d.RectIn(d.source),
            d.OutputRect(),
            d.Flag(),
            d.Flag()};
}

/// Stretches the picture by one factor.
class StretchingMap final : public CCoordinateMap {
public:
    // A pixel takes one pair of coordinates, or three when each channel has its own.
    StretchingMap(float factor, bool perChannel) : m_factor(factor), m_pairs(perChannel ? 3 : 1) {}

    bool Prepare(int, int) override { return true; }
    // This changes how much GetRow writes for the same count, so the caller's buffer has to follow
    // the latest setting.
    void SetPerChannel(bool perChannel) override { m_pairs = perChannel ? 3 : 1; }

    // Writes x and y for each pair, so `positions` needs room for 2 * count * m_pairs floats. A
    // count of 0 writes nothing.
    void GetRow(float x, float y, int count, int step, float* positions) override
    {
        // Dividing by m_pairs gives the pixel and the remainder gives the channel. With three
        // pairs and a step of 2, i = 4 is channel 1 of pixel 1, at x + 2 and y + 1 before scaling.
        // The channel shifts y so that the three channels read from different rows, and mixing
        // them up changes the pixels.
        for (int i = 0; i < count * m_pairs; ++i) {
            *positions++ = (x + static_cast<float>(i / m_pairs * step)) * m_factor;
            *positions++ = (y + static_cast<float>(i % m_pairs)) * m_factor;
        }
    }

private:
    float m_factor;
    int m_pairs;
};

// The two optional helpers are left out of the braces and added afterwards, since both are passed
// by pointer and need an owner.
DistortionCorrectionSettings DrawLens(Draw& d)
{
    DistortionCorrectionSettings settings = {d.Int(300, 700),
                                             d.Int(300, 700),
                                             d.Int(0, 100),
                                             d.Mode<LensMode>(2),
                                             d.Flag(),
                                             d.Flag(),
                                             d.Flag(),
                                             d.Colour(),
                                             Interpolation(d),
                                             d.Int(60, 140),
                                             d.Flag(),
                                             d.SizeNear(d.source),
                                             d.RectIn(d.source),
                                             d.Flag(),
                                             d.Flag(),
                                             d.Int(-1, 1),
                                             d.Int(-50, 50),
                                             d.Int(-50, 100),
                                             d.Int(0, 5),
                                             d.Int(0, 100),
                                             d.Flag()};
    // The balance and the map are asked about separately, so one can be present without the other.
    if (!d.GoesWild())
        settings.channelBalance = d.Keep(ChannelBalance{d.Real(0.5, 2), d.Real(0.5, 2), d.Real(0.5, 2)});
    // The map is given the flag that was just drawn, so that it starts with as many pairs per
    // pixel as the settings call for.
    if (!d.GoesWild())
        settings.coordinateMap = d.Keep(StretchingMap(d.Float(0.8, 1.2), settings.perChannelCoordinates));
    return settings;
}

// A usual mask is 8-bit grey and as large as the source. A wild one is missing, or has any of the
// listed formats and a size of its own, from 1 x 1 to 40 x 40.
CDIBPtr DrawMask(Draw& d)
{
    // The highest index is 10, so kPixelFormats has to keep at least 11 entries.
    if (d.GoesWild())
        return d.Flag() ? nullptr
                        : NoisePicture(kPixelFormats[d.Within(0, 10)], {d.Within(1, 40), d.Within(1, 40)});
    return NoisePicture(PF_GREY8, d.source, d.Within(1, 99));
}

// Fills three adjustment groups with up to two elements each. The result is returned by value;
// DrawUnsharpMask puts it in the Draw, because its settings refer to it by pointer.
CDevelopParams DrawDevelop(Draw& d)
{
    CDevelopParams develop;
    develop.sharpening.enabled = d.Flag();
    // Only these group numbers are filled; any other keeps what the constructor of CDevelopParams
    // gave it.
    for (const int number : {4, 5, 6}) {
        CSelectiveAdjustmentGroup& group = develop.Group(number);
        group.enabled = d.Flag();
        // Normally the mask area covers the whole source, which matches the size that DrawMask
        // gives its usual masks.
        group.maskArea = d.GoesWild() ? d.RectIn(d.source) : Rect{0, 0, d.source.width, d.source.height};
        group.selectiveArea = d.Flag() ? d.RectIn(d.source) : Rect();
        // With 0 elements the loop below does nothing, so an enabled group without any adjustment
        // is tried too.
        group.elements.resize(d.Within(0, 2));
        for (SelectiveAdjustment& element : group.elements) {
            element.localAmount = d.Int(-100, 100);
            // Three of the four possible numbers enable the element, so that most elements take
            // part.
            element.enabled = d.Within(0, 3) != 3;
            element.active = d.Flag();
            element.overlay = d.Flag();
            element.mask = DrawMask(d);
            element.secondMask = d.Flag() ? DrawMask(d) : nullptr;
        }
    }
    return develop;
}

// Draws the plain numbers first and then the parts that refer to other pictures or to develop
// settings.
UnsharpMaskSettings DrawUnsharpMask(Draw& d)
{
    // The seventh field is true for one of eight numbers, and the last is 0 whenever its flag is
    // false, so the value 0 comes up far more often than a single draw from a range would give it.
    UnsharpMaskSettings settings = {d.Int(0, 500),
                                    d.Float(0, 8),
                                    d.Int(0, 20),
                                    d.Int(0, 100),
                                    0,
                                    d.Flag(),
                                    d.Within(0, 7) == 7,
                                    d.Flag() ? d.Int(1, 100) : 0};
    // The separate edge picture and its sizes are drawn independently of each other, so they need
    // not fit together. Outside this branch these fields keep their defaults.
    if (d.GoesWild()) {
        settings.edgeSource = DrawMask(d);
        settings.areaId = d.Within(0, 1);
        settings.edgeSourceSize = d.OutputSize();
        settings.workingSize = d.OutputSize();
        settings.sourceArea = d.RectIn(d.source);
    }
    settings.showSelectiveMask = d.Flag();
    // Null stands for no develop settings. Otherwise the pointer stays valid for as long as the
    // Draw exists, also after this function has returned.
    settings.develop = d.Flag() ? d.Keep(DrawDevelop(d)) : nullptr;
    return settings;
}

// clang-format off
constexpr CatalogueEntry kCatalogue[] = {
    Entry<CAddNoise>("AddNoise", [](Draw& d) { return AddNoiseSettings{
        d.Int(1, 1000), d.Int(1, 255), d.Flag(), d.Flag(), d.Flag(), d.Colour(), d.Colour(), d.Int(1, 999), d.Flag()}; }),
    Entry<CAntialiasAroundCircle>("AntialiasAroundCircle", [](Draw& d) { return AntialiasAroundCircleSettings{d.Colour()}; }),
    Entry<CBulge>("Bulge", [](Draw& d) { return BulgeSettings{
        d.Int(0, 1000), d.Int(0, 1000), d.Int(0, 1000), d.Int(-100, 100), d.Flag(), d.Flag(), d.Flag(), d.Colour(),
        Interpolation(d)}; }),
    Entry<CChannelMixer>("ChannelMixer", [](Draw& d) { return ChannelMixerSettings{
        d.Int(-50, 100), d.Int(-50, 100), d.Int(-50, 100), d.Int(-50, 50)}; }),
    Entry<CColorize>("Colorize", [](Draw& d) { return ColorizeSettings{d.Int(0, 100), d.Int(0, 100)}; }),
    Entry<CConvolve>("Convolve", [](Draw& d) { return DrawConvolve(d); }),
    Entry<CCrop>("Crop", [](Draw& d) { return CropSettings{d.RectIn(d.source)}; }),
    Entry<CCrosshatch>("Crosshatch", [](Draw&) { return CrosshatchSettings(); }),
    Entry<CDistortionCorrection>("DistortionCorrection", [](Draw& d) { return DrawLens(d); }),
    Entry<CEdgeDetect>("EdgeDetect", [](Draw&) { return EdgeDetectSettings(); }),
    Entry<CEmboss>("Emboss", [](Draw& d) { return EmbossSettings{d.Int(0, 360), d.Int(0, 90), d.Int(0, 20), d.Int(0, 1)}; }),
    Entry<CFreeAngleRotate>("FreeAngleRotate", [](Draw& d) { return DrawRotate(d); }),
    Entry<CGaussianBlur>("GaussianBlur", [](Draw& d) { return GaussianBlurSettings{
        d.Float(0, d.Flag() ? 200 : 10), d.Mode<BlurKernel>(1), d.Flag(), d.Flag()}; }),
    Entry<CHSL>("HSL", [](Draw& d) { return HSLSettings{d.Int(-100, 100), d.Int(-50, 50), d.Int(-30, 30)}; }),
    Entry<CHybridNoiseRemoval>("HybridNoiseRemoval", [](Draw& d) { return HybridNoiseRemovalSettings{
        d.Int(0, 20), d.Real(0, 2), d.Real(0, 2)}; }),
    Entry<CMedian>("Median", [](Draw& d) { return MedianSettings{d.Mode<MedianShape>(2)}; }),
    Entry<COilPaint>("OilPaint", [](Draw& d) { return OilPaintSettings{d.Int(0, 9), d.Int(0, 260), d.Int(-9, 9)}; }),
    Entry<CPerspectiveCorrection>("PerspectiveCorrection", [](Draw& d) { return DrawPerspective(d); }),
    Entry<CPosterize>("Posterize", [](Draw& d) { return PosterizeSettings{d.Int(2, 30)}; }),
    Entry<CPyramidNoiseRemoval>("PyramidNoiseRemoval", [](Draw& d) { return DrawPyramid(d); }),
    Entry<CRGB>("RGB", [](Draw& d) { return RGBSettings{d.Int(-100, 100), d.Int(-100, 100), d.Int(-100, 100)}; }),
    Entry<CRadialWaves>("RadialWaves", [](Draw& d) { return RadialWavesSettings{
        d.Int(0, 1000), d.Int(0, 1000), d.Int(0, 1000), d.Int(400, 499), d.Int(0, 100), d.Flag(), d.Flag(), d.Flag(),
        d.Colour()}; }),
    Entry<CResample>("Resample", [](Draw& d) {
        // Width and height have to come from one draw. Calling OutputSize once for each would pair
        // the width of one size with the height of another.
        const Size size = d.OutputSize();
        return ResampleSettings{size.width, size.height, d.Mode<ResampleMethod>(9), d.Float(0, 1.5), d.Flag(), d.Flag()}; }),
    Entry<CRipple>("Ripple", [](Draw& d) { return RippleSettings{
        d.Int(0, 1000), d.Int(0, 1000), d.Int(1, 100), d.Int(1, 100), d.Int(0, 100), d.Flag(), d.Flag(), d.Flag(),
        d.Colour()}; }),
    Entry<CSaturation>("Saturation", [](Draw& d) { return SaturationSettings{d.Int(-100, 100)}; }),
    Entry<CScatteredTiles>("ScatteredTiles", [](Draw& d) { return ScatteredTilesSettings{
        d.Int(1, 1000), d.Int(1, 1000), d.Flag(), d.Int(1, 1000), d.Colour(), d.Int(1, 999)}; }),
    Entry<CShear>("Shear", [](Draw& d) { return ShearSettings{
        d.Int(-300, 300), d.Int(-500, 500), d.Flag(), Interpolation(d), d.Colour()}; }),
    Entry<CSobel>("Sobel", [](Draw&) { return SobelSettings(); }),
    Entry<CSolarize>("Solarize", [](Draw& d) { return SolarizeSettings{d.Int(0, 255), d.Flag()}; }),
    Entry<CSplitTone>("SplitTone", [](Draw& d) { return SplitToneSettings{
        d.Int(0, 360), d.Int(0, 100), d.Int(0, 360), d.Int(0, 100), d.Int(-50, 50)}; }),
    Entry<CSwirl>("Swirl", [](Draw& d) { return SwirlSettings{
        d.Int(0, 1000), d.Int(0, 1000), d.Int(0, 1000), d.Int(-200, 200), d.Int(1, 100), d.Flag(), d.Flag(), d.Flag(),
        d.Colour()}; }),
    Entry<CThreshold>("Threshold", [](Draw& d) { return ThresholdSettings{d.Int(0, 255), d.Flag()}; }),
    Entry<CUnsharpMask>("UnsharpMask", [](Draw& d) { return DrawUnsharpMask(d); }),
    Entry<CWeave>("Weave", [](Draw& d) { return WeaveSettings{d.Int(60, 400), d.Int(0, 250), d.Colour()}; }),
};
// clang-format on

} // namespace

// The span refers to a constant array with static storage, so it and the entries may be kept for
// the whole run, as Trial does with its reference to an entry.
std::span<const CatalogueEntry> FilterCatalogue()
{
    return kCatalogue;
}
