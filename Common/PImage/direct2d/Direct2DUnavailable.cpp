#include "Common/PImage/direct2d/Direct2DEffects.h"

// A system without Direct2D answers as Windows does without a manager.

CDIBPtr ApplyHighQualityScaleEffect(const CDIBPtr& /*source*/, Size /*size*/)
{
    return {};
}

CDIBPtr ApplyGaussianBlurEffect(const CDIBPtr& /*source*/, float /*radius*/)
{
    return {};
}
