#pragma once

#include <array>

/// The tuning of local contrast enhancement, under the names that its ini file uses.
struct LCETuning {
    double maxBrighteningFac;
    double maxDarkeningFac;
    double modifyCurveSigma;
    double maxAutoBrightnessAddAmp; ///< The file holds hundredths.
    double maxAutoDarknessAddAmp;   ///< The file holds hundredths.
    double ftgBrightenSigma;
    double ftgDarkenSigma;
    double ftgBrightenOffsetDelta;
    double ftgDarkenOffsetDelta;
    double mogBrightenSigma;
    double mogDarkenSigma;
    int mogNumCurves;
    double autoBrightenPercentile;
    double autoDarkenPercentile;
    double brightenLevelPercent;
    double darkenLevelPercent;

    bool operator==(const LCETuning&) const = default;
};

/// The tuning values and the curves of local contrast enhancement.
class CLCELightCurve {
public:
    using Curve = std::array<double, 256>;

    static constexpr const char16_t* kTuningFile = uR"(C:\tmp\Quolla.ini)";

    /// Reads the tuning file, which is optional: a value that it lacks keeps its default.
    explicit CLCELightCurve(const char16_t* tuningFile = kTuningFile);

    LCETuning tuning;
    std::array<Curve, 4> unitCurves;      ///< Start at 1 throughout.
    std::array<Curve, 2> zeroCurves = {}; ///< Start at 0 throughout.
};
