#pragma once

namespace Platform {

/// Hands null-terminated text to an attached debugger, where the system has such a channel.
void WriteDebugOutput(const char16_t* text) noexcept;

} // namespace Platform
