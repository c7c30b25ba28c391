#include "Common/PImage/filters/stylise/CSolarize.h"
#include "bench/Comparison.h"

namespace {

ZLD_CASE(Solarize, "stylise/solarize")
{
    CompareWithClone<CSolarize>(state, CSolarizeParams({.threshold = 128}), 2.0);
}

} // namespace
