#include "platform/DebugOutput.h"

namespace Platform {

// The standard streams belong to the host, so the text goes nowhere.
void WriteDebugOutput(const char16_t* /*text*/) noexcept {}

} // namespace Platform
