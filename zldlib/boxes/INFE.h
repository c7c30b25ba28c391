/*
 * Holds one item entry and the rules that decide, from its version and type, which fields are
 * stored.
 */
#pragma once

#include "zldlib/boxes/FullBox.h"

namespace ZLDLib::Boxes {

/// The id, type and name of one item.
class INFE final : public FullBox {
public:
    static constexpr std::string_view kType = "infe";
    static constexpr std::uint8_t maxVersion = 3;

    struct Entry {
        std::uint32_t itemId = 0;
        std::uint16_t protectionIndex = 0;
        std::string itemType = {}; ///< From version 2 on.
        std::string itemName = {};
        std::string contentType = {}; ///< With the encoding: before version 2, and for the type "mime".
        std::string contentEncoding = {};
        std::string itemUriType = {}; ///< When IsUriItemType().
    };

    INFE() : FullBox(kType) {}
    // The version starts at 0, so the itemType given here is not written until the version is set
    // to 2 or 3.
    explicit INFE(Entry entry) : FullBox(kType), m_entry(std::move(entry)) {}

    [[nodiscard]] const Entry& GetEntry() const { return m_entry; }
    // The length is given because a view made from the bare literal would stop at the NUL and hold
    // three characters.
    [[nodiscard]] bool IsUriItemType() const { return m_entry.itemType == std::string_view("uri\0", 4); }

    void Read(IO::InputStream& stream) override;

private:
    [[nodiscard]] int IdWidth() const { return WidenedIn(3); }
    [[nodiscard]] bool HasItemType() const { return version >= 2; }
    // Has to be tested before IsUriItemType, which does not look at the version.
    [[nodiscard]] bool HasContentType() const { return !HasItemType() || m_entry.itemType == "mime"; }

    [[nodiscard]] std::uint64_t PayloadSize() const override;
    void WritePayload(IO::OutputStream& stream) const override;

    Entry m_entry;
};

} // namespace ZLDLib::Boxes
