#pragma once

#include "Common/Metadata/MetadataRef.h"
#include "Common/Metadata/ReferenceCounted.h"

/// The base of our own items. Make them with MakeMetadata.
class CMetadataItem : public ReferenceCounted<MD_MetadataItem> {
public:
    MD_Guid* GetKind(MD_Guid* kind) const final
    {
        *kind = m_kind;
        return kind;
    }

protected:
    explicit CMetadataItem(const MD_Guid& kind) : m_kind(kind) {}

private:
    MD_Guid m_kind;
};
