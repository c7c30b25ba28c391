/*
 * Carries an image's width and height as two 32-bit big-endian numbers behind the fields of the
 * full box. Reading and writing must keep the same order, and the size must match what is written.
 */
#pragma once

#include "zldlib/boxes/FullBox.h"

namespace ZLDLib::Boxes {

/// The property that gives an image's size in pixels.
class ISPE final : public FullBox {
public:
    static constexpr std::string_view kType = "ispe";

    std::uint32_t width = 0;
    std::uint32_t height = 0;

    ISPE() : FullBox(kType) {}

    void Read(IO::InputStream& stream) override
    {
        // Must come first, since the numbers follow the version.
        SkipVersion(stream);
        width = stream.ReadBigEndian<std::uint32_t>();
        height = stream.ReadBigEndian<std::uint32_t>();
    }

private:
    [[nodiscard]] std::uint64_t PayloadSize() const override
    {
        // The two numbers add eight bytes to the base size.
        return FullBox::PayloadSize() + sizeof width + sizeof height;
    }

    void WritePayload(IO::OutputStream& stream) const override
    {
        FullBox::WritePayload(stream);
        stream.WriteBigEndian(width);
        stream.WriteBigEndian(height);
    }
};

} // namespace ZLDLib::Boxes
