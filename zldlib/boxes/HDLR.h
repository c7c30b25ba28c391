/*
 * Reads, measures and writes the handler type and name of a document's items, in one layout for
 * all versions.
 */
#pragma once

#include "zldlib/boxes/FullBox.h"

#include <array>

namespace ZLDLib::Boxes {

/// The handler: what kind of thing the items are.
class HDLR final : public FullBox {
public:
    static constexpr std::string_view kType = "hdlr";

    struct Info {
        std::uint32_t preDefined = 0;
        std::string handlerType;
        std::array<std::uint32_t, 3> reserved = {};
        std::string name = {};
    };

    HDLR() : FullBox(kType) {}

    [[nodiscard]] const Info& GetInfo() const { return m_info; }
    void SetInfo(Info info) { m_info = std::move(info); }

    void Read(IO::InputStream& stream) override
    {
        // The version and flags are read past and set to 0, so a box that is written back has
        // zeros there.
        SkipVersion(stream);
        m_info.preDefined = stream.ReadBigEndian<std::uint32_t>();
        m_info.handlerType = stream.ReadFourCC();
        for (std::uint32_t& word : m_info.reserved)
            word = stream.ReadBigEndian<std::uint32_t>();
        m_info.name = stream.ReadCString();
        // The fields are all filled by now, so a callback can judge the box by its handler type.
        onRead(*this);
    }

private:
    [[nodiscard]] std::uint64_t PayloadSize() const override
    {
        // The part before the name takes 4 + 4 + 4 + 12 = 24 bytes. The sum must match what
        // WritePayload writes, as the header's size is built from it.
        return FullBox::PayloadSize() + sizeof m_info.preDefined + IO::kFourCCSize + sizeof m_info.reserved +
               IO::CStringSize(m_info.name);
    }

    void WritePayload(IO::OutputStream& stream) const override
    {
        FullBox::WritePayload(stream);
        stream.WriteBigEndian(m_info.preDefined);
        stream.WriteFourCC(m_info.handlerType);
        for (const std::uint32_t word : m_info.reserved)
            stream.WriteBigEndian(word);
        stream.WriteCString(m_info.name);
    }

    Info m_info;
};

} // namespace ZLDLib::Boxes
