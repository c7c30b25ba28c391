#pragma once

#include "Common/Metadata/MD_Metadata.h"

namespace ZLDLib::Encoders::EXIF {

/// The numbers by which a document tells the kinds of metadata.
enum class MetadataItemKind : std::uint32_t {
    None,
    EXIF,
    IPTC,
    ColourProfile,
    Audio,
    XMP,
    KRT,
    ThumbnailSize,
    MakerNoteOffset,
};

/// None for a GUID that documents have no number for.
[[nodiscard]] MetadataItemKind MetadataItemKindFromGuid(const MD_Guid& guid);

} // namespace ZLDLib::Encoders::EXIF
