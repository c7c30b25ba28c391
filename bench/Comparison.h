#pragma once

#include "Common/KRTCore/FunctionRef.h"
#include "tests/support/Pictures.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

/// Defines a case. Its body prepares the input and ends in a call of Compare.
#define ZLD_CASE(function, name)                                                                             \
    void function(benchmark::State& state);                                                                  \
    BENCHMARK(function)->Name(name)->UseManualTime()->Iterations(9);                                         \
    void function(benchmark::State& state)

/// A 24-megapixel photograph.
inline constexpr Size kPhotoSize = {6000, 4000};

struct Peer {
    const char* name;
    double target = 0; ///< The ratio of our time to the peer's that is not to be exceeded; 0 for none.
};

/// Times `ours` and `theirs` in turns, so that both meet the same machine, and reports their medians.
/// `ours` answers whether it succeeded. Both allocate their result anew each time.
void Compare(benchmark::State& state, KRTCore::FunctionRef<bool()> ours, Peer peer,
             KRTCore::FunctionRef<void()> theirs);

/// The pixels of a contiguous bitmap as OpenCV sees them, without a copy.
cv::Mat AsMat(const CDIBPtr& picture);
