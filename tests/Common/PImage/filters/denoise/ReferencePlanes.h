#pragma once

#include "tests/support/Checks.h"

#include <functional>

/// One channel of a picture as plain numbers, for the slow and obvious versions of the filters.
struct Plane {
    int width;
    int height;
    int max; ///< 255 or 65535.
    std::vector<int> samples = {};

    /// The border samples stand in for those beyond them.
    int operator()(int x, int y) const;

    /// A plane like this one, of `valueAt(x, y)`.
    [[nodiscard]] Plane Map(const std::function<int(int x, int y)>& valueAt) const;
};

/// The channels in storage order.
std::vector<Plane> ChannelsOf(const CDIBPtr& picture);

/// A picture of the model's format and palette.
CDIBPtr PictureFrom(const std::vector<Plane>& channels, const CDIBPtr& model);

/// The picture with `filter` applied to its only channel, or to Y and then, as colour, to Cb and Cr.
CDIBPtr FilterPlanes(const CDIBPtr& picture, const std::function<Plane(const Plane&, bool isColour)>& filter);

/// By sorting.
int SlowHybridMedian(const Plane& plane, int x, int y, int radius);

/// Smooth shading and a disc, with noise of up to `noise` 8-bit levels in every sample.
CDIBPtr ScenePicture(PixelFormat format, Size size, int noise);

double RootMeanSquareError(const CDIBPtr& picture, const CDIBPtr& ideal);
