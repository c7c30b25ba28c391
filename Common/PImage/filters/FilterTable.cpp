/*
 * Maps a filter's type id to a newly made filter object. The table is built at compile time from
 * the filter classes themselves, and CreateFilter searches it from the top. A new filter needs its
 * header included above and a row in the table; without the row, its id yields null.
 */
#include "Common/PImage/framework/FilterTable.h"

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

namespace {

// One id with the function that makes its filter. A plain function pointer is enough, as the
// makers capture nothing, and it lets the table be a constant.
struct TableRow {
    FilterTypeId type;
    std::unique_ptr<CImageFilter> (*create)();
};

// The id is taken from the class's own kTraits, so a row cannot pair an id with the wrong class.
// Filter must have a kTraits.type known at compile time, a default constructor, and a pointer that
// converts to CImageFilter.
template <class Filter>
constexpr TableRow kRowOf = {Filter::kTraits.type,
                             []() -> std::unique_ptr<CImageFilter> { return std::make_unique<Filter>(); }};

// The order of rows matters only if two classes share an id, in which case the upper one is found.
constexpr TableRow kFilterTable[] = {
    kRowOf<CAddNoise>,
    kRowOf<CAntialiasAroundCircle>,
    kRowOf<CBulge>,
    kRowOf<CChannelMixer>,
    kRowOf<CColorize>,
    kRowOf<CConvolve>,
    kRowOf<CCrosshatch>,
    kRowOf<CDistortionCorrection>,
    kRowOf<CEmboss>,
    kRowOf<CFreeAngleRotate>,
    kRowOf<CGaussianBlur>,
    kRowOf<CHSL>,
    kRowOf<CHybridNoiseRemoval>,
    kRowOf<CMedian>,
    kRowOf<COilPaint>,
    kRowOf<CPerspectiveCorrection>,
    kRowOf<CPosterize>,
    kRowOf<CPyramidNoiseRemoval>,
    kRowOf<CRGB>,
    kRowOf<CRadialWaves>,
    kRowOf<CResample>,
    kRowOf<CRipple>,
    kRowOf<CSaturation>,
    kRowOf<CScatteredTiles>,
    kRowOf<CShear>,
    kRowOf<CSobel>,
    kRowOf<CSolarize>,
    kRowOf<CSplitTone>,
    kRowOf<CSwirl>,
    kRowOf<CThreshold>,
    kRowOf<CUnsharpMask>,
    kRowOf<CWeave>,
};

} // namespace

// Every call makes a new filter, which the caller owns. An id that has no row gives null, so the
// result must be checked before use.
std::unique_ptr<CImageFilter> CreateFilter(FilterTypeId type)
{
    const TableRow* row = std::ranges::find(kFilterTable, type, &TableRow::type);
    return row != std::end(kFilterTable) ? row->create() : nullptr;
}
