#pragma once

#include "zldlib/boxes/Box.h"

namespace ZLDLib::Boxes {

/// A box whose payload begins with a major and a minor version, as all the format's own properties do.
class VersionBox : public Box {
public:
    std::uint16_t majorVersion = 0;
    std::uint16_t minorVersion = 0;

    void Read(IO::InputStream& stream) override
    {
        majorVersion = stream.ReadBigEndian<std::uint16_t>();
        minorVersion = stream.ReadBigEndian<std::uint16_t>();
    }

protected:
    using Box::Box;

    [[nodiscard]] std::uint64_t PayloadSize() const override
    {
        return sizeof majorVersion + sizeof minorVersion;
    }

    void WritePayload(IO::OutputStream& stream) const override
    {
        stream.WriteBigEndian(majorVersion);
        stream.WriteBigEndian(minorVersion);
    }
};

} // namespace ZLDLib::Boxes
