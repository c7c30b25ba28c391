#pragma once

#include "zldlib/ZLDException.h"
#include "zldlib/boxes/Box.h"

namespace ZLDLib::Boxes {

/// A box whose payload begins with an 8-bit version and 24 bits of flags.
class FullBox : public Box {
public:
    std::uint8_t version = 0;

    [[nodiscard]] std::uint32_t GetFlags() const { return m_flags; }
    void SetFlags(std::uint32_t flags) { m_flags = flags & kFlagsMask; }

    void Read(IO::InputStream& stream) override
    {
        version = stream.ReadBigEndian<std::uint8_t>();
        m_flags = stream.ReadBigEndian(kFlagsWidth);
    }

protected:
    using Box::Box;

    /// For a box whose layout depends on its version.
    void ReadVersionUpTo(IO::InputStream& stream, std::uint8_t maxVersion, BoxErrorCodes otherwise)
    {
        FullBox::Read(stream);
        Require(version <= maxVersion, otherwise);
    }

    /// For a box that has one layout, whatever its version and flags say.
    void SkipVersion(IO::InputStream& stream)
    {
        FullBox::Read(stream);
        version = 0;
        m_flags = 0;
    }

    /// The width of an item id or a count that grew from 16 to 32 bits in some version.
    [[nodiscard]] int WidenedIn(int firstWideVersion) const { return version < firstWideVersion ? 2 : 4; }

    [[nodiscard]] std::uint64_t PayloadSize() const override { return sizeof version + kFlagsWidth; }

    void WritePayload(IO::OutputStream& stream) const override
    {
        stream.WriteBigEndian(version);
        stream.WriteBigEndian(m_flags, kFlagsWidth);
    }

private:
    static constexpr int kFlagsWidth = 3;
    static constexpr std::uint32_t kFlagsMask = 0xFFFFFF;

    std::uint32_t m_flags = 0;
};

} // namespace ZLDLib::Boxes
