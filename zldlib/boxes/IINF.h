#pragma once

#include "zldlib/boxes/Container.h"
#include "zldlib/boxes/INFE.h"
#include "zldlib/boxes/ItemIndex.h"

namespace ZLDLib::Boxes {

/// Holds an `infe` for each item.
class IINF final : public FullBox, public Container {
public:
    static constexpr std::string_view kType = "iinf";
    static constexpr std::uint8_t maxVersion = 1;

    IINF();

    /// The first entry with that id, or null.
    [[nodiscard]] const INFE::Entry* FindEntry(std::uint32_t itemId) const;

    /// Ignores anything but an INFE.
    void AddChild(BoxPtr child) override;

    void Read(IO::InputStream& stream) override;

private:
    [[nodiscard]] int CountWidth() const { return WidenedIn(1); }
    void Index(const INFE& child);

    [[nodiscard]] std::uint64_t PayloadSize() const override;
    void WritePayload(IO::OutputStream& stream) const override;

    std::uint32_t m_entryCount = 0; ///< As stored: it need not agree with the children.
    ItemIndex<const INFE::Entry*> m_entries;
};

} // namespace ZLDLib::Boxes
