/*
 * Writes a small ini file to the temporary directory, loads a light curve from it and compares the
 * whole tuning struct with expected values.
 */
#include "Common/PImage/filters/colour/CLCELightCurve.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

TEST(LCELightCurve, ReadsItsOwnSectionAsUnsignedNumbers)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tuning" + std::to_string(std::random_device()()) + ".ini");
    // The same key in another section must not count, and -1 must read back as the unsigned
    // 4294967295, while MOGNumCurves stays -2.
    std::ofstream(file) << "[Other]\nModifyCurveSigma=1\n"
                           "[LCE]\nMaxBrighteningFac=9\nMaxDarkeningFac=-1\n100MaxAutoDarknessAddAmp=250\n"
                           "MOGNumCurves=-2\nDarkenLevelPercent=0\n";
    const CLCELightCurve curve(file.u16string().c_str());
    std::filesystem::remove(file);

    EXPECT_EQ(curve.tuning,
              (LCETuning{9, 4294967295.0, 40, 1.5, 2.5, 60, 60, 60, 70, 60, 70, -2, 50, 50, 70, 0}));
}

} // namespace
