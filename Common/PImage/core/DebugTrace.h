#pragma once

#include <string_view>

/// Formats ASCII text like printf and hands it to the debugger as wide text, cut to 4095 characters.
[[gnu::format(printf, 1, 2)]] void DebugTrace(const char* format, ...) noexcept;

/// Hears every trace as well, on the thread that writes it.
using DebugTraceListener = void (*)(std::u16string_view text);

/// Null removes the listener.
void SetDebugTraceListener(DebugTraceListener listener) noexcept;
