#pragma once

#include "Common/Metadata/MetadataRef.h"
#include "zldlib/encoders/exif/MetadataItemKind.h"
#include "zldlib/io/InputStream.h"
#include "zldlib/io/OutputStream.h"

namespace ZLDLib::Encoders::EXIF {

/// Reads and writes the body of one kind of metadata record. The items that it writes may be the host's.
class MetadataItemEncoder {
public:
    virtual ~MetadataItemEncoder() = default;

    /// False for an item of another kind, and for one whose data is missing.
    [[nodiscard]] bool CanEncode(const MD_MetadataItem& item) const;

    // An item that cannot be encoded has the size 0 and writes nothing.
    [[nodiscard]] std::uint64_t GetEncodedSize(const MD_MetadataItem& item) const;
    void Encode(const MD_MetadataItem& item, IO::OutputStream& stream) const;

    /// The stream covers exactly the body.
    [[nodiscard]] virtual MetadataItemRef Decode(IO::InputStream& stream) const = 0;

protected:
    explicit MetadataItemEncoder(const MD_Guid& kind) : m_kind(kind) {}

private:
    // `data` is what GetData gives for an item of this kind.
    [[nodiscard]] virtual bool IsPresent(const void* data) const { return data != nullptr; }
    [[nodiscard]] virtual std::uint64_t BodySize(const void* data) const = 0;
    virtual void WriteBody(const void* data, IO::OutputStream& stream) const = 0;

    MD_Guid m_kind;
};

// Null for a kind that has no codec.
[[nodiscard]] std::unique_ptr<MetadataItemEncoder> CreateMetadataItemEncoder(MetadataItemKind kind);
[[nodiscard]] std::unique_ptr<MetadataItemEncoder> CreateMetadataItemEncoder(const MD_Guid& kind);

} // namespace ZLDLib::Encoders::EXIF
