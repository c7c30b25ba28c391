#pragma once

namespace Platform {

/// Whether a key of HKEY_LOCAL_MACHINE can be read and has a value of that name, whatever the value holds.
/// False on a system without a registry.
[[nodiscard]] bool HasMachineRegistryValue(const char16_t* key, const char16_t* name) noexcept;

} // namespace Platform
