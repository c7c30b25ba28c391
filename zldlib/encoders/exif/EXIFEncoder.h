#pragma once

#include "zldlib/encoders/MetadataEncoder.h"

namespace ZLDLib::Encoders::EXIF {

/// The codec of the item that holds all of a document's metadata: a count, then for each record its kind, its
/// length and its body. Records of unknown kinds are skipped.
class EXIFEncoder final : public MetadataEncoder {
public:
    [[nodiscard]] Version GetVersion() const override { return {1, 0}; }
    [[nodiscard]] Boxes::BoxPtr CreateEncoderBox() const override;
    [[nodiscard]] Bytes Encode(const MD_MetadataList* list) const override;
    void Decode(const DecodeParams& params) const override;
};

} // namespace ZLDLib::Encoders::EXIF
