#pragma once

#include "Common/PImage/core/CDIBBits.h"

namespace blur {

/// How the weighted sums are held, and how one becomes a sample.
enum class Arithmetic {
    SingleTruncated, ///< Single precision; divided by the weight and truncated.
    SingleRounded,   ///< Single precision; multiplied by the weight's reciprocal and rounded half up.
    DoubleRounded,   ///< Double precision, which is exact for whole weights; divided and rounded half up.
};

/// The weights halfWidth + fraction - |k|, for k from -halfWidth to halfWidth.
struct LineKernel {
    int halfWidth;
    float fraction;
    bool renormalise; ///< Leaves out the taps beyond a line's ends, instead of repeating its end samples.
    Arithmetic arithmetic;
};

/// Lines of samples that lie side by side: each is a column, or lane, of `in` and of `out`.
struct LineBundle {
    RowFunctor in;
    RowFunctor out;
    int length;
    int firstLane;
    int lanes;
};

/// Blurs every line of the bundle, at a cost a sample that does not depend on the kernel.
/// For 8-bit and 16-bit samples. `in` and `out` must not overlap.
template <class Sample>
void FilterLines(const LineBundle& bundle, const LineKernel& kernel);

} // namespace blur
