#pragma once

#include "zldlib/boxes/Container.h"
#include "zldlib/boxes/HDLR.h"

namespace ZLDLib::Boxes {

/// Holds the boxes that describe the items.
class META final : public FullBox, public Container {
public:
    static constexpr std::string_view kType = "meta";

    /// Stored first. It is not one of the children, so no search finds it and no loader checks it.
    HDLR handler;

    META() : FullBox(kType) {}

    void Read(IO::InputStream& stream) override
    {
        SkipVersion(stream);
        // The handler ends with its name, whatever its size field says.
        stream.Skip(sizeof(std::uint32_t));
        Require(stream.ReadFourCC() == HDLR::kType, BoxErrorCodes::META_HDLR_NOT_FOUND);
        handler.Read(stream);
        ReadChildren(stream);
    }

private:
    [[nodiscard]] std::uint64_t PayloadSize() const override
    {
        return FullBox::PayloadSize() + handler.GetLargeSize() + ChildrenSize();
    }

    void WritePayload(IO::OutputStream& stream) const override
    {
        FullBox::WritePayload(stream);
        handler.Write(stream);
        WriteChildren(stream);
    }
};

} // namespace ZLDLib::Boxes
