#pragma once

#include "zldlib/boxes/VersionBox.h"

namespace ZLDLib::Boxes {

/// The property that names the row codec of an image, and its version.
class LZWE final : public VersionBox {
public:
    static constexpr std::string_view kType = "lzwe";

    std::string codecId;

    LZWE() : VersionBox(kType) {}

    void Read(IO::InputStream& stream) override
    {
        VersionBox::Read(stream);
        codecId = stream.ReadFourCC();
    }

private:
    [[nodiscard]] std::uint64_t PayloadSize() const override
    {
        return VersionBox::PayloadSize() + IO::kFourCCSize;
    }

    void WritePayload(IO::OutputStream& stream) const override
    {
        VersionBox::WritePayload(stream);
        stream.WriteFourCC(codecId);
    }
};

} // namespace ZLDLib::Boxes
