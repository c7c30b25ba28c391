#pragma once

#include "zldlib/ZLDException.h"
#include "zldlib/boxes/VersionBox.h"
#include "zldlib/io/Utf8.h"

namespace ZLDLib::Boxes {

/// The property that every layered document carries. Its version is that of the document as a whole.
class LEIN final : public VersionBox {
public:
    static constexpr std::string_view kType = "lein";

    std::uint8_t kind = 0; ///< No other value is defined.
    std::u16string firstText;
    std::u16string secondText;

    LEIN() : VersionBox(kType) {}

    void Read(IO::InputStream& stream) override
    {
        VersionBox::Read(stream);
        kind = stream.ReadBigEndian<std::uint8_t>();
        Require(kind == 0, ReadErrorCodes::INVALID_ENUM);
        firstText = stream.ReadUtf8CString();
        secondText = stream.ReadUtf8CString();
        onRead(*this);
    }

private:
    [[nodiscard]] std::uint64_t PayloadSize() const override
    {
        return VersionBox::PayloadSize() + sizeof kind + IO::Utf8CStringSize(firstText) +
               IO::Utf8CStringSize(secondText);
    }

    void WritePayload(IO::OutputStream& stream) const override
    {
        VersionBox::WritePayload(stream);
        stream.WriteBigEndian(kind);
        stream.WriteUtf8CString(firstText);
        stream.WriteUtf8CString(secondText);
    }
};

} // namespace ZLDLib::Boxes
