#pragma once

#include "zldlib/boxes/FullBox.h"

#include <vector>

namespace ZLDLib::Boxes {

/// Says which properties each item has.
class IPMA final : public FullBox {
public:
    static constexpr std::string_view kType = "ipma";
    static constexpr std::uint8_t maxVersion = 1;

    /// The flag that makes property indices 15 bits wide in place of 7.
    static constexpr std::uint32_t kWideIndices = 1;

    struct Association {
        std::uint16_t propertyIndex = 0;
        bool essential = false; ///< A reader that does not know the property must refuse the item.

        bool operator==(const Association&) const = default;
    };

    struct Entry {
        std::uint32_t itemId = 0;
        std::vector<Association> associations;
    };

    IPMA() : FullBox(kType) {}
    explicit IPMA(std::vector<Entry> entries) : FullBox(kType), m_entries(std::move(entries)) {}

    [[nodiscard]] const std::vector<Entry>& GetEntries() const { return m_entries; }

    void Read(IO::InputStream& stream) override;

private:
    [[nodiscard]] int IdWidth() const { return WidenedIn(1); }
    [[nodiscard]] int AssociationWidth() const { return GetFlags() & kWideIndices ? 2 : 1; }
    [[nodiscard]] std::uint16_t EssentialBit() const { return 1 << (8 * AssociationWidth() - 1); }

    [[nodiscard]] std::uint64_t PayloadSize() const override;
    void WritePayload(IO::OutputStream& stream) const override;

    std::vector<Entry> m_entries;
};

} // namespace ZLDLib::Boxes
