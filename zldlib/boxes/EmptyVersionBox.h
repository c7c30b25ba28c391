#pragma once

#include "zldlib/boxes/VersionBox.h"

namespace ZLDLib::Boxes {

/// A property that only marks an item as being of some kind, and gives the version of that kind's encoding.
template <const std::string_view& Type>
class EmptyVersionBox final : public VersionBox {
public:
    static constexpr std::string_view kType = Type;

    EmptyVersionBox() : VersionBox(kType) {}
};

inline constexpr std::string_view kRgbcType = "rgbc";
inline constexpr std::string_view kMskcType = "mskc";
inline constexpr std::string_view kLryiType = "lryi";
inline constexpr std::string_view kExifType = "exif";
inline constexpr std::string_view kGdlsType = "gdls";

using RGBC = EmptyVersionBox<kRgbcType>;
using MSKC = EmptyVersionBox<kMskcType>;
using LRYI = EmptyVersionBox<kLryiType>;
using EXIF = EmptyVersionBox<kExifType>;
using GDLS = EmptyVersionBox<kGdlsType>;

} // namespace ZLDLib::Boxes
