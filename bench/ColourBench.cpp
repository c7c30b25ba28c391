#include "Common/PImage/filters/colour/CChannelMixer.h"
#include "Common/PImage/filters/colour/CColorize.h"
#include "Common/PImage/filters/colour/CHSL.h"
#include "Common/PImage/filters/colour/CRGB.h"
#include "Common/PImage/filters/colour/CSaturation.h"
#include "Common/PImage/filters/colour/CSplitTone.h"
#include "bench/Comparison.h"

namespace {

ZLD_CASE(Gain, "colour/gain")
{
    CompareWithClone<CRGB>(state, CRGBParams({.redGain = 20, .greenGain = -10, .blueGain = 35}), 2.0);
}

ZLD_CASE(Saturation, "colour/saturation")
{
    CompareWithClone<CSaturation>(state, CSaturationParams({.change = 40}), 2.0);
}

ZLD_CASE(ChannelMixer, "colour/channel mixer")
{
    const CChannelMixerParams params({.redWeight = 40, .blueWeight = 15, .greenWeight = 45, .constant = 5});
    CompareWithClone<CChannelMixer>(state, params, 2.0);
}

ZLD_CASE(Colorize, "colour/colorize")
{
    CompareWithClone<CColorize>(state, CColorizeParams({.hue = 10, .saturation = 50}), 2.0);
}

ZLD_CASE(SplitTone, "colour/split tone")
{
    const CSplitToneParams params(
        {.shadowHue = 220, .shadowSaturation = 40, .highlightHue = 45, .highlightSaturation = 30});
    CompareWithClone<CSplitTone>(state, params, 3.0);
}

ZLD_CASE(HslShift, "colour/HSL")
{
    CompareWithClone<CHSL>(state, CHSLParams({.hueShift = 10, .saturationShift = 20, .lightnessShift = 5}),
                           0);
}

} // namespace
