/*
 * Fills the tuning of local contrast enhancement from one section of an ini file and sets the unit
 * curves to their neutral start. Each key is read with its own default, so a partial file is
 * enough.
 */
#include "Common/PImage/filters/colour/CLCELightCurve.h"

#include "platform/IniFile.h"

namespace {

constexpr const char16_t* kSection = u"LCE";

LCETuning ReadTuning(const char16_t* file)
{
    const auto read = [file](const char16_t* key, int fallback) -> double {
        return Platform::ReadIniValue(file, kSection, key, fallback);
    };
    // Ini values are read as whole numbers. The two keys that begin with 100 therefore hold
    // hundredths, and their defaults 150 and 120 become 1.5 and 1.2.
    return {
        .maxBrighteningFac = read(u"MaxBrighteningFac", 6),
        .maxDarkeningFac = read(u"MaxDarkeningFac", 3),
        .modifyCurveSigma = read(u"ModifyCurveSigma", 40),
        .maxAutoBrightnessAddAmp = read(u"100MaxAutoBrightnessAddAmp", 150) * 0.01,
        .maxAutoDarknessAddAmp = read(u"100MaxAutoDarknessAddAmp", 120) * 0.01,
        .ftgBrightenSigma = read(u"FTGBrightenSigma", 60),
        .ftgDarkenSigma = read(u"FTGDarkenSigma", 60),
        .ftgBrightenOffsetDelta = read(u"FTGBrightenOffsetDelta", 60),
        .ftgDarkenOffsetDelta = read(u"FTGDarkenOffsetDelta", 70),
        .mogBrightenSigma = read(u"MOGBrightenSigma", 60),
        .mogDarkenSigma = read(u"MOGDarkenSigma", 70),
        .mogNumCurves = static_cast<int>(Platform::ReadIniValue(file, kSection, u"MOGNumCurves", 15)),
        .autoBrightenPercentile = read(u"AutoBrightenPercentile", 50),
        .autoDarkenPercentile = read(u"AutoDarkenPercentile", 50),
        .brightenLevelPercent = read(u"BrightenLevelPercent", 70),
        .darkenLevelPercent = read(u"DarkenLevelPercent", 70),
    };
}

} // namespace

CLCELightCurve::CLCELightCurve(const char16_t* tuningFile) : tuning(ReadTuning(tuningFile))
{
    // A std::array member without an initialiser starts with indeterminate values, so these need
    // filling; zeroCurves gets its zeros in the class.
    for (Curve& curve : unitCurves)
        curve.fill(1.0);
}
