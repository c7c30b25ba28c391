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

/// Reports how far `ours` raises the memory that the process holds, against a number of bytes.
void ComparePeakMemory(benchmark::State& state, KRTCore::FunctionRef<bool()> ours, Peer peer, double bytes);

/// The pixels of a contiguous bitmap as OpenCV sees them, without a copy.
cv::Mat AsMat(const CDIBPtr& picture);

/// A filter on a 24-bit photograph against the least that any filter must do: copying it.
template <class Filter, class Params>
void CompareWithClone(benchmark::State& state, const Params& params, double target)
{
    const CDIBPtr photo = PhotoPicture(PF_BGR24, kPhotoSize);
    Compare(
        state, [&] { return Apply<Filter>(photo, params) != nullptr; }, {"cv::Mat::clone", target},
        [&] { benchmark::DoNotOptimize(AsMat(photo).clone().data); });
}
