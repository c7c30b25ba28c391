#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ZLDLib::IO {

// A text ends at its first NUL. Conversion never fails: whatever is malformed becomes U+FFFD.

[[nodiscard]] std::u16string Utf8ToUtf16(std::string_view text);
[[nodiscard]] std::string Utf16ToUtf8(std::u16string_view text);

/// The bytes that the text takes in a document, its terminator included.
[[nodiscard]] std::uint64_t Utf8CStringSize(std::u16string_view text);

} // namespace ZLDLib::IO
