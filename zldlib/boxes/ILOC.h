#pragma once

#include "zldlib/boxes/FullBox.h"
#include "zldlib/boxes/ItemIndex.h"

#include <vector>

namespace ZLDLib::Boxes {

/// Where the bytes of each item lie.
class ILOC final : public FullBox {
public:
    static constexpr std::string_view kType = "iloc";
    static constexpr std::uint8_t maxVersion = 2;

    /// A field that the box does not store is 0.
    struct Item {
        struct Extent {
            std::uint64_t index = 0;
            std::uint64_t offset = 0;
            std::uint64_t length = 0;

            bool operator==(const Extent&) const = default;
        };

        std::uint32_t itemId = 0;
        std::uint8_t constructionMethod = 0; ///< Four bits, from version 1 on.
        std::uint16_t dataReferenceIndex = 0;
        std::uint64_t baseOffset = 0;
        std::vector<Extent> extents = {};
        /// Further extents that are all zero. Those whose fields have no width are only counted, because two
        /// bytes of a document can claim 65,535 of them.
        std::uint16_t blankExtents = 0;
    };

    // The widths of the fields in bytes: 0, 4 or 8.
    std::uint8_t offsetSize = 0;
    std::uint8_t lengthSize = 0;
    std::uint8_t baseOffsetSize = 0;
    std::uint8_t indexSize = 0;

    ILOC() : FullBox(kType) {}

    [[nodiscard]] const std::vector<Item>& GetItems() const { return m_items; }
    void AddItem(Item item);

    /// All extents of the first item with that id; none when there is no such item.
    [[nodiscard]] std::vector<Item::Extent> GetExtents(std::uint32_t itemId) const;

    void Read(IO::InputStream& stream) override;

private:
    struct Widths;

    [[nodiscard]] Widths GetWidths() const;
    [[nodiscard]] static Item ReadItem(IO::InputStream& stream, const Widths& widths);
    static void WriteItem(IO::OutputStream& stream, const Widths& widths, const Item& item);

    [[nodiscard]] std::uint64_t PayloadSize() const override;
    void WritePayload(IO::OutputStream& stream) const override;

    std::vector<Item> m_items;
    ItemIndex<std::size_t> m_positions;
};

} // namespace ZLDLib::Boxes
