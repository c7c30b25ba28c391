/*
 * Wraps a single 32-bit number as a metadata item whose kind is fixed at compile time; GetData
 * points into the item itself, so nothing is allocated separately.
 */
#pragma once

#include "Common/Metadata/CMetadataItem.h"

/// An item that is one number.
template <const MD_Guid& Kind>
class CValueMetadataItem final : public CMetadataItem {
public:
    static constexpr MD_Guid kKind = Kind;

    explicit CValueMetadataItem(std::uint32_t value) : CMetadataItem(Kind), m_value(value) {}

    const void* GetData() const override { return &m_value; }

private:
    std::uint32_t m_value;
};

using CThumbnailSizeMetadata = CValueMetadataItem<MD_KIND_THUMBNAIL_SIZE>;
using CMakerNoteOffsetMetadata = CValueMetadataItem<MD_KIND_MAKER_NOTE_OFFSET>;
