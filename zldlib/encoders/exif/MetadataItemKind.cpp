/*
 * Finds the document's number for a metadata GUID by a linear search through a fixed table of
 * pairs, and gives None when no pair matches.
 */
#include "zldlib/encoders/exif/MetadataItemKind.h"

#include <utility>

namespace ZLDLib::Encoders::EXIF {

MetadataItemKind MetadataItemKindFromGuid(const MD_Guid& guid)
{
    using enum MetadataItemKind;
    // An enumerator without a row here can never be returned, even if it has a GUID.
    static constexpr std::pair<MetadataItemKind, MD_Guid> kKinds[] = {
        {EXIF, MD_KIND_EXIF},
        {IPTC, MD_KIND_IPTC},
        {ColourProfile, MD_KIND_COLOUR_PROFILE},
        {Audio, MD_KIND_AUDIO},
        {XMP, MD_KIND_XMP},
        {KRT, MD_KIND_KRT},
        {ThumbnailSize, MD_KIND_THUMBNAIL_SIZE},
        {MakerNoteOffset, MD_KIND_MAKER_NOTE_OFFSET},
    };
    for (const auto& [kind, kindGuid] : kKinds) {
        if (kindGuid == guid)
            return kind;
    }
    return None;
}

} // namespace ZLDLib::Encoders::EXIF
