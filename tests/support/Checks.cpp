/*
 * Compares pictures, records progress calls and gathers trace output for the tests. The comparison
 * goes from cheap to costly and stops at the first difference, which it describes. The trace text
 * is a global behind a mutex, shared by all TraceLog objects, so only one should live at a time.
 */
#include "tests/support/Checks.h"

#include "Common/PImage/core/DebugTrace.h"

#include <algorithm>
#include <mutex>

namespace {

std::mutex g_traceMutex;
std::u16string g_trace;

std::string Describe(const CDIBPtr& picture)
{
    if (!picture)
        return "an empty handle";
    return std::to_string(picture->GetWidth()) + " x " + std::to_string(picture->GetHeight()) +
           " in format " + std::to_string(picture->GetFormat());
}

} // namespace

testing::AssertionResult SamePicture(const CDIBPtr& actual, const CDIBPtr& expected)
{
    // Two empty handles do not count as the same picture either.
    if (!actual || !expected || Describe(actual) != Describe(expected))
        return testing::AssertionFailure()
               << "got " << Describe(actual) << ", expected " << Describe(expected);
    if (!std::ranges::equal(actual->GetPalette(), expected->GetPalette()))
        return testing::AssertionFailure() << "the palettes differ";

    const CDIBBits ours = actual->LockBits().value();
    const CDIBBits theirs = expected->LockBits().value();
    // Strides may differ between equal pictures, so only the bytes that both rows have are
    // compared: with 12 and 16, the first 12.
    const int stride = std::min(ours.stride, theirs.stride);
    for (int y = 0; y < ours.height; ++y) {
        const auto [got, wanted] = std::mismatch(ours.Row(y), ours.Row(y) + stride, theirs.Row(y));
        if (const auto byte = got - ours.Row(y); byte < stride)
            return testing::AssertionFailure()
                   << "row " << y << ", byte " << byte << " of " << Describe(actual) << " is " << int{*got}
                   << ", expected " << int{*wanted};
    }
    return testing::AssertionSuccess();
}

KRTCore::Progress ProgressLog::Listen(double start, double end)
{
    // The callback holds a bare pointer to this log, which must outlive the work.
    const auto record = [](void* user, int done, int total) -> int {
        auto& log = *static_cast<ProgressLog*>(user);
        log.calls.emplace_back(done, total);
        // The call is already recorded here. With cancelAtCall 2, the third call makes the size 3,
        // and the result 0 cancels.
        return std::ssize(log.calls) <= log.cancelAtCall;
    };
    return {record, this, start, end};
}

TraceLog::TraceLog()
{
    g_trace.clear();
    // The listener captures nothing, hence the globals; the lock lets several threads trace at
    // once.
    SetDebugTraceListener([](std::u16string_view text) {
        const std::lock_guard lock(g_traceMutex);
        g_trace += text;
    });
}

TraceLog::~TraceLog()
{
    SetDebugTraceListener(nullptr);
}

std::u16string TraceLog::Text() const
{
    const std::lock_guard lock(g_traceMutex);
    return g_trace;
}
