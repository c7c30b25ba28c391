#include "platform/Module.h"

namespace Platform {

// A shared object has no resources.
std::u16string LoadModuleString(unsigned /*id*/, std::size_t /*capacity*/)
{
    return {};
}

} // namespace Platform
