/*
 * Converts between item types and their names through one table, in which the position of a name
 * is the number of its type.
 */
#include "zldlib/ItemType.h"

#include <algorithm>
#include <array>

namespace ZLDLib {
namespace {

constexpr auto kNames =
    std::to_array<std::string_view>({"none", "jpeg", "lzwe", "exif", "lryi", "rgbc", "mskc", "txtl", "adjl",
                                     "lfxi", "ispe", "pixi", "lein", "gdls"});
// Guards the length only; the order must follow the enumeration by hand.
static_assert(static_cast<std::size_t>(ItemType::GDLS) == kNames.size() - 1);

/// Unlike std::tolower, this does not depend on the locale that the host has set.
char ToLower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

std::optional<ItemType> ItemTypeFromName(std::string_view name)
{
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        // Only the given name is lowered, so the table must stay in lower case. "JPEG" matches at
        // index 1; a name of another length never matches.
        if (std::ranges::equal(name, kNames[index], {}, ToLower))
            return static_cast<ItemType>(index);
    }
    return std::nullopt;
}

std::string_view ItemTypeName(ItemType type)
{
    const auto index = static_cast<std::uint32_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

} // namespace ZLDLib
