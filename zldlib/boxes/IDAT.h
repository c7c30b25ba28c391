#pragma once

#include "zldlib/boxes/Box.h"

#include <optional>

namespace ZLDLib::Boxes {

/// The bytes of all items. It is the one box that may reach 4 GiB, so it never has a 32-bit size.
class IDAT final : public Box {
public:
    static constexpr std::string_view kType = "idat";

    /// The payload when it was copied, and what is written.
    Bytes data;

    /// The payload when it was read in place: good for as long as the memory that it was read from.
    std::optional<ByteView> inPlace;

    /// Writes the box without a size, which only the last box of a sequence may do.
    bool extendsToEnd = false;

    IDAT() : Box(kType) {}

    [[nodiscard]] std::uint32_t GetSize() const override { return extendsToEnd ? kSizeToEnd : kSizeIsLarge; }

    [[nodiscard]] std::uint64_t GetLargeSize() const override
    {
        return (extendsToEnd ? HeaderSize : kLargeHeaderSize) + PayloadSize();
    }

    void Read(IO::InputStream& stream) override
    {
        const ByteView payload = stream.ReadView(stream.Remaining());
        data.assign(payload.begin(), payload.end());
    }

    void ReadInPlace(const IO::InputStream& stream, std::uint64_t length) override
    {
        inPlace = ByteView(stream.CurrentPointer(), length);
    }

private:
    [[nodiscard]] std::uint64_t PayloadSize() const override { return data.size(); }
    void WritePayload(IO::OutputStream& stream) const override { stream.WriteBytes(data); }
};

} // namespace ZLDLib::Boxes
