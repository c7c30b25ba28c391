/*
 * Gives nothing for any path, without looking at it.
 */
#include "platform/CommonFolder.h"

namespace Platform {

std::optional<std::u16string> PathInCommonFolder(std::u16string_view /*relativePath*/) noexcept
{
    return {};
}

} // namespace Platform
