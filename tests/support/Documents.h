#pragma once

#include "Common/Metadata/CMetadataList.h"
#include "Common/PImage/core/CDIBPtr.h"
#include "zldlib/boxes/Box.h"
#include "zldlib/encoders/ImageVariant.h"

#include <string>
#include <vector>

// Whole documents, put together by our own box writers and codecs.

/// An item before it has an id and a place. Change it to make a document that is wrong in one way.
struct DocumentItem {
    std::string type;
    std::string name;
    std::vector<ZLDLib::Boxes::BoxPtr> properties;
    ZLDLib::Bytes data;
};

/// The picture through the row codec, with the properties `lzwe`, `ispe` and `pixi` in that order.
DocumentItem ImageItem(const CDIBPtr& picture, ZLDLib::ImageVariant variant = ZLDLib::ImageVariant::Colour);

/// The list through the metadata codec. A null or empty list gives an item without data.
DocumentItem MetadataItem(const MD_MetadataList* metadata);

/// A document of at least two items, which get the ids 1, 2, ... and load in this order.
ZLDLib::Bytes AssembleDocument(const std::vector<DocumentItem>& items);

/// The main picture, then its renditions, then the metadata item. The plug-in wants at least two pictures.
ZLDLib::Bytes MakeDocument(const std::vector<CDIBPtr>& pictures, const MD_MetadataList* metadata = nullptr);

/// One small item of each of the eight kinds, in the order of their numbers.
MetadataRef<CMetadataList> SampleMetadata();
