/*
 * Compares the exact code units, so "a" and "A" differ.
 */
#include "platform/Collation.h"

#include <string_view>

namespace Platform {

bool CollateEqual(const char16_t* first, const char16_t* second) noexcept
{
    return std::u16string_view(first) == second;
}

} // namespace Platform
