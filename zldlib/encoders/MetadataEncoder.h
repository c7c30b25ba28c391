#pragma once

#include "Common/Metadata/MD_Metadata.h"
#include "zldlib/encoders/Encoder.h"

namespace ZLDLib::Encoders {

/// A codec between a list of metadata, ours or the host's, and the bytes of one item.
class MetadataEncoder : public Encoder {
public:
    struct DecodeParams {
        MD_MetadataList* list = nullptr;
        Boxes::BoxPtr encoderBox;
        ByteView payload;
    };

    /// No bytes at all for a null or empty list. Items of unknown kinds, and blobs without a block, are left
    /// out.
    [[nodiscard]] virtual Bytes Encode(const MD_MetadataList* list) const = 0;

    /// Adds the payload's items to the list once all of them have been read, so an exception leaves the list
    /// as it was. Does nothing without a payload, a list, or an encoder box that it supports.
    virtual void Decode(const DecodeParams& params) const = 0;
};

} // namespace ZLDLib::Encoders
