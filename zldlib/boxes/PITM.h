/*
 * Stores a single item id, kept in 32 bits in memory whatever its width in the stream. Reading,
 * sizing and writing all take that width from IdWidth(), so they agree.
 */
#pragma once

#include "zldlib/boxes/FullBox.h"

namespace ZLDLib::Boxes {

/// Names the primary item.
class PITM final : public FullBox {
public:
    static constexpr std::string_view kType = "pitm";
    static constexpr std::uint8_t maxVersion = 1;

    std::uint32_t itemId = 0;

    PITM() : FullBox(kType) {}

    void Read(IO::InputStream& stream) override
    {
        // Has to precede the id, whose width depends on the version.
        ReadVersionUpTo(stream, maxVersion, BoxErrorCodes::PITM_INVALID_VERSION);
        itemId = stream.ReadBigEndian(IdWidth());
    }

private:
    [[nodiscard]] int IdWidth() const { return WidenedIn(1); }
    [[nodiscard]] std::uint64_t PayloadSize() const override { return FullBox::PayloadSize() + IdWidth(); }

    void WritePayload(IO::OutputStream& stream) const override
    {
        FullBox::WritePayload(stream);
        stream.WriteBigEndian(itemId, IdWidth());
    }
};

} // namespace ZLDLib::Boxes
