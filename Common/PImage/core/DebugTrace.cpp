/*
 * Formats a message in fixed buffers on the stack, widens it, and passes it to the debugger and
 * then to a listener if one is set.
 */
#include "Common/PImage/core/DebugTrace.h"

#include "platform/DebugOutput.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr std::size_t kTraceCapacity = 4096;
std::atomic<DebugTraceListener> g_listener = nullptr;

} // namespace

void DebugTrace(const char* format, ...) noexcept
{
    // Traces tell of failed allocations, so this must not allocate.
    std::array<char, kTraceCapacity> text = {};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);

    std::array<char16_t, kTraceCapacity> wide = {};
    // Going through unsigned char keeps bytes above 127 from turning negative.
    std::ranges::transform(text, wide.begin(), [](unsigned char c) { return char16_t{c}; });
    Platform::WriteDebugOutput(wide.data());
    // One load serves both test and call, so clearing the listener meanwhile cannot cause a null
    // call.
    if (const DebugTraceListener listener = g_listener)
        listener(wide.data());
}

void SetDebugTraceListener(DebugTraceListener listener) noexcept
{
    g_listener = listener;
}
