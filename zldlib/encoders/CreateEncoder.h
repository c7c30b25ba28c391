#pragma once

#include "zldlib/ItemType.h"
#include "zldlib/encoders/ImageEncoder.h"
#include "zldlib/encoders/ImageVariant.h"
#include "zldlib/encoders/MetadataEncoder.h"

namespace ZLDLib::Encoders {

// The codec for items of a type, or null when there is none.

[[nodiscard]] std::unique_ptr<ImageEncoder> CreateImageEncoder(ItemType type, ImageVariant variant);
[[nodiscard]] std::unique_ptr<MetadataEncoder> CreateEXIFEncoder(ItemType type);

} // namespace ZLDLib::Encoders
