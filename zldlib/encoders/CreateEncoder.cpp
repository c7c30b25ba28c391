/*
 * Picks a codec by item type, and for images by variant as well, and gives the caller a new one to
 * own. A pair without a codec gives null, so the result must be tested before use.
 */
#include "zldlib/encoders/CreateEncoder.h"

#include "zldlib/encoders/exif/EXIFEncoder.h"
#include "zldlib/encoders/lzwe/LZWEncoder.h"

namespace ZLDLib::Encoders {

std::unique_ptr<ImageEncoder> CreateImageEncoder(ItemType type, ImageVariant variant)
{
    if (type == ItemType::LZWE && variant == ImageVariant::Colour)
        return std::make_unique<LZWE::RGBImageEncoder>();
    if (type == ItemType::LZWE && variant == ImageVariant::Mask)
        return std::make_unique<LZWE::MaskImageEncoder>();
    return nullptr;
}

std::unique_ptr<MetadataEncoder> CreateEXIFEncoder(ItemType type)
{
    return type == ItemType::EXIF ? std::make_unique<EXIF::EXIFEncoder>() : nullptr;
}

} // namespace ZLDLib::Encoders
