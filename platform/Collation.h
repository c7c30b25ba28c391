#pragma once

namespace Platform {

/// Whether two null-terminated texts are the same, case included: by the rules of the user's language on
/// Windows, and code unit by code unit elsewhere.
[[nodiscard]] bool CollateEqual(const char16_t* first, const char16_t* second) noexcept;

} // namespace Platform
