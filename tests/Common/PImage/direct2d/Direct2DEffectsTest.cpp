/*
 * Checks that, with no Direct2D manager set, the scale and blur effects return no picture and
 * trace nothing, even for a null source.
 */
#include "Common/PImage/direct2d/Direct2DEffects.h"

#include "tests/support/Checks.h"

namespace {

TEST(Direct2DEffects, AreQuietlyEmptyWithoutAManager)
{
    const TraceLog log;
    for (const CDIBPtr& source : {NoisePicture(PF_BGRA32, {4, 4}), CDIBPtr()}) {
        EXPECT_FALSE(ApplyHighQualityScaleEffect(source, {2, 2}));
        EXPECT_FALSE(ApplyGaussianBlurEffect(source, 3));
    }
    EXPECT_EQ(log.Text(), u"");
}

} // namespace
