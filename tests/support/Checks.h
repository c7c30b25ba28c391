#pragma once

#include "Common/KRTCore/Progress.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

/// Both are bitmaps, with the same size, format, palette and stored bytes.
testing::AssertionResult SamePicture(const CDIBPtr& actual, const CDIBPtr& expected);

/// Records what a piece of work reports, and cancels it at a chosen call.
struct ProgressLog {
    using Call = std::pair<int, int>;

    int cancelAtCall = INT_MAX; ///< Counted from 0.
    std::vector<Call> calls = {};

    [[nodiscard]] KRTCore::Progress Listen(double start = 0.0, double end = 1.0);
};

/// Collects the debugger output while it lives.
class TraceLog {
public:
    TraceLog();
    ~TraceLog();
    [[nodiscard]] std::u16string Text() const;
};
