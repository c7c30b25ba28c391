/*
 * Loads a document into items and decodes single items on request. Load reads the box tree, has it
 * resolved into items and drops it. The decoding functions work from an item alone: its type
 * selects the encoder, the property of the same type describes the encoding, and other properties
 * give the image size and depth.
 */
#include "zldlib/LoadZLD.h"

#include "zldlib/BoxTree.h"
#include "zldlib/ItemList.h"
#include "zldlib/boxes/ISPE.h"
#include "zldlib/boxes/PIXI.h"
#include "zldlib/encoders/CreateEncoder.h"

namespace ZLDLib {
namespace {

/// The property that has the item's own type, and so describes its encoding.
Boxes::BoxPtr EncoderBoxOf(const LoadZLD::Item& item)
{
    for (const Boxes::BoxPtr& property : item.properties) {
        // The first match wins, and null properties are passed over.
        if (property && property->GetType() == ItemTypeName(item.type))
            return property;
    }
    throw ZLDCodeException(FileValidationErrorCodes::ITEM_ENCODER_NOT_FOUND);
}

} // namespace

std::vector<LoadZLD::Item> LoadZLD::Load(ByteView document) const
{
    if (m_mode != Mode::InPlace)
        return {};
    // The tree is a temporary that is gone when this returns, so the items must not refer to it or
    // to the document.
    return BuildItemList(*ReadFile(document));
}

bool LoadZLD::IsImageItem(const Item& item)
{
    return item.type == ItemType::JPEG || item.type == ItemType::LZWE;
}

std::optional<ItemImageInfo> LoadZLD::GetItemImageInfo(const Item& item)
{
    if (!IsImageItem(item))
        return std::nullopt;

    ItemImageInfo info;
    for (const Boxes::BoxPtr& property : item.properties) {
        if (!property)
            continue;
        if (const auto* pixi = dynamic_cast<const Boxes::PIXI*>(property.get())) {
            info.channelCount = pixi->GetChannelCount();
            // One depth is kept for the whole image, that of the first channel. The test on the
            // count keeps front() from being called on an empty list.
            info.bitsPerChannel = info.channelCount > 0 ? pixi->GetBitsPerChannel().front() : 0;
        } else if (const auto* ispe = dynamic_cast<const Boxes::ISPE*>(property.get())) {
            info.width = static_cast<int>(ispe->width);
            info.height = static_cast<int>(ispe->height);
        } else if (property->GetType() == Boxes::PIXI::kType || property->GetType() == Boxes::ISPE::kType) {
            // The property has the right type but the class of neither box, so its values cannot
            // be read. The answer is then nothing at all, not a partly filled info.
            return std::nullopt;
        }
    }
    // Without a `pixi` or `ispe`, the fields concerned keep their defaults. If one occurs twice,
    // the last counts.
    return info;
}

CDIBPtr LoadZLD::DecodeImageItem(const Item& item, ImageVariant variant)
{
    // Null means there was nothing to decode; a failed decoding throws instead.
    if (!IsImageItem(item) || item.data.empty())
        return {};

    const ItemImageInfo info = GetItemImageInfo(item).value_or(ItemImageInfo());
    // Throws if the item has no property of its own type, before any encoder is made.
    const Encoders::ImageEncoder::DecodeParams params = {.encoderBox = EncoderBoxOf(item),
                                                         .payload = item.data,
                                                         .width = info.width,
                                                         .height = info.height,
                                                         .bitsPerChannel = info.bitsPerChannel,
                                                         .channelCount = info.channelCount};
    const auto encoder = Encoders::CreateImageEncoder(item.type, variant);
    // Having no encoder for this type and variant is reported in the same way as an encoder that
    // gives no image.
    CDIBPtr image = encoder ? encoder->Decode(params) : nullptr;
    Require(image != nullptr, DecoderErrorCodes::IMAGE_DECODING_FAILED);
    return image;
}

void LoadZLD::DecodeMetadataItem(const Item& item, MD_MetadataList& list)
{
    const auto encoder = Encoders::CreateEXIFEncoder(item.type);
    // Items without a metadata encoder or without data leave the list as it was, and raise no
    // error.
    if (!encoder || item.data.empty())
        return;

    encoder->Decode({.list = &list, .encoderBox = EncoderBoxOf(item), .payload = item.data});
    Require(list.GetCount() > 0, DecoderErrorCodes::METADATA_DECODING_FAILED);
}

} // namespace ZLDLib
