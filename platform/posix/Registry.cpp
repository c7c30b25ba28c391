#include "platform/Registry.h"

namespace Platform {

bool HasMachineRegistryValue(const char16_t* /*key*/, const char16_t* /*name*/) noexcept
{
    return false;
}

} // namespace Platform
