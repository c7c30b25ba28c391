/*
 * Checks CSolarize against hand-written pixels, each of which is inverted or kept as a whole
 * according to the mean of its three channels.
 */
#include "Common/PImage/filters/stylise/CSolarize.h"
#include "tests/support/Checks.h"

namespace {

TEST(Solarize, InvertsOneSideOfTheThresholdButNeverTheThresholdItself)
{
    // In whole numbers the means are 99, 100 and 255. Threshold 300 acts like 255, so white is
    // kept there too.
    const CDIBPtr source = PictureOf<Bgr24>(3, {{0, 99, 200}, {100, 100, 102}, {255, 255, 255}});
    const struct {
        SolarizeSettings settings;
        CDIBPtr expected;
    } cases[] = {
        {{100, false}, PictureOf<Bgr24>(3, {{255, 156, 55}, {100, 100, 102}, {255, 255, 255}})},
        {{100, true}, PictureOf<Bgr24>(3, {{0, 99, 200}, {100, 100, 102}, {0, 0, 0}})},
        {{300, false}, PictureOf<Bgr24>(3, {{255, 156, 55}, {155, 155, 153}, {255, 255, 255}})},
    };
    for (const auto& [settings, expected] : cases)
        EXPECT_TRUE(SamePicture(Apply<CSolarize>(source, CSolarizeParams(settings)), expected));
}

} // namespace
