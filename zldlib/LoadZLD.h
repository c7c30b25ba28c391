#pragma once

#include "Common/Metadata/MD_Metadata.h"
#include "Common/PImage/core/CDIBPtr.h"
#include "zldlib/ItemType.h"
#include "zldlib/ZLDException.h"
#include "zldlib/boxes/Box.h"
#include "zldlib/encoders/ImageVariant.h"

#include <optional>
#include <span>
#include <vector>

namespace ZLDLib {

/// What an image item says about itself, and 0 for what it does not say. Nothing has been checked: a size
/// above 2147483647 shows as a negative one.
struct ItemImageInfo {
    int channelCount = 0;
    int bitsPerChannel = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ItemImageInfo&) const = default;
};

/// Turns a document in memory into items, and items into bitmaps and metadata. It keeps nothing of a
/// document, and items never change, so any number of threads may work on them at once.
///
/// What is wrong with a document is thrown as a ZLDException. A std::bad_alloc passes through.
class LoadZLD {
public:
    /// How the item data is to be read. Only InPlace loads anything.
    enum class Mode { InPlace, Copy };

    /// Cheap to copy: the views point into storage that all items of a document share and keep alive.
    struct Item {
        ItemType type = ItemType::NONE;
        std::string_view name = {};
        std::uint32_t id = 0;
        /// In the order of their associations. One that we do not know, and need not, is null.
        std::span<const Boxes::BoxPtr> properties = {};
        ByteView data = {};
        std::shared_ptr<const void> storage = {};
    };

    explicit LoadZLD(Mode mode = Mode::InPlace) : m_mode(mode) {}

    /// The primary item, then the items that it refers to. They do not need `document` afterwards.
    /// Time and memory grow with the size of the document, whatever it claims to hold.
    [[nodiscard]] std::vector<Item> Load(ByteView document) const;

    [[nodiscard]] static bool IsImageItem(const Item& item);

    /// Nothing for an item that is not an image.
    [[nodiscard]] static std::optional<ItemImageInfo> GetItemImageInfo(const Item& item);

    /// Empty for an item that is not an image or has no data. Every other failure is thrown.
    [[nodiscard]] static CDIBPtr DecodeImageItem(const Item& item,
                                                 ImageVariant variant = ImageVariant::Colour);

    /// Adds all of the item's metadata to the list, or throws and adds none. A list that is still empty
    /// afterwards is a failure too. An item that is not EXIF or has no data is passed over.
    static void DecodeMetadataItem(const Item& item, MD_MetadataList& list);

private:
    Mode m_mode;
};

} // namespace ZLDLib
