#include "Common/PImage/framework/FilterTable.h"

#include "Common/PImage/filters/blur/CGaussianBlur.h"
#include "Common/PImage/filters/blur/CMedian.h"
#include "Common/PImage/filters/convolve/CConvolve.h"
#include "Common/PImage/filters/convolve/CCrosshatch.h"
#include "Common/PImage/filters/convolve/CSobel.h"
#include "Common/PImage/filters/resample/CResample.h"
#include "Common/PImage/filters/stylise/CSolarize.h"

namespace {

struct TableRow {
    FilterTypeId type;
    std::unique_ptr<CImageFilter> (*create)();
};

template <class Filter>
constexpr TableRow kRowOf = {Filter::kTraits.type,
                             []() -> std::unique_ptr<CImageFilter> { return std::make_unique<Filter>(); }};

constexpr TableRow kFilterTable[] = {
    kRowOf<CConvolve>,
    kRowOf<CCrosshatch>,
    kRowOf<CGaussianBlur>,
    kRowOf<CMedian>,
    kRowOf<CSobel>,
    kRowOf<CResample>,
    kRowOf<CSolarize>,
};

} // namespace

std::unique_ptr<CImageFilter> CreateFilter(FilterTypeId type)
{
    const TableRow* row = std::ranges::find(kFilterTable, type, &TableRow::type);
    return row != std::end(kFilterTable) ? row->create() : nullptr;
}
