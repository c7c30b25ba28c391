#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ZLDLib {

/// The format's codes for items and properties. JPEG and LZWE items are images; EXIF carries the metadata.
enum class ItemType : std::int32_t {
    NONE,
    JPEG,
    LZWE,
    EXIF,
    LRYI,
    RGBC,
    MSKC,
    TXTL,
    ADJL,
    LFXI,
    ISPE,
    PIXI,
    LEIN,
    GDLS,
};

/// The type with that four-letter name, in either case.
[[nodiscard]] std::optional<ItemType> ItemTypeFromName(std::string_view name);

/// The name in lower case, as boxes spell it; empty for a value that is no type.
[[nodiscard]] std::string_view ItemTypeName(ItemType type);

} // namespace ZLDLib
