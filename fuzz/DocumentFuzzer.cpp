// Loads a document, decodes its items, and writes its boxes again.

#include "Common/KRTCore/Threads.h"
#include "Common/Metadata/CMetadataList.h"
#include "Common/PImage/core/CDIBFactory.h"
#include "fuzz/Invariant.h"
#include "zldlib/BoxTree.h"
#include "zldlib/LoadZLD.h"

#include <algorithm>
#include <new>

using namespace ZLDLib;

namespace {

/// Two bytes list an image again, and each time it may take 16 MiB.
constexpr std::size_t kMostItemsDecoded = 4;

/// Refusing an input is no finding. Failing in any other way is.
void MayRefuse(const auto& work)
{
    try {
        work();
    } catch (const ZLDException&) {
    } catch (const std::bad_array_new_length&) {
    }
}

Bytes Written(const Boxes::Container& root)
{
    IO::OutputBufferStream stream(root.ChildrenSize());
    root.WriteChildren(stream);
    Invariant(stream.Remaining() == 0, "boxes fill the size that they announce");
    return std::move(stream).GetBuffer();
}

void RewriteBoxes(ByteView document)
{
    std::unique_ptr<Boxes::Container> root;
    MayRefuse([&] { root = ReadFile(document); });
    if (root) {
        const Bytes written = Written(*root);
        Invariant(Written(*ReadFile(written)) == written, "written boxes read back the same");
    }
}

void DecodeImage(const LoadZLD::Item& item, ImageVariant variant)
{
    if (const CDIBPtr image = LoadZLD::DecodeImageItem(item, variant)) {
        const ItemImageInfo info = LoadZLD::GetItemImageInfo(item).value();
        Invariant(image->GetFormat() != PF_NONE, "a decoded image has a pixel format");
        Invariant(image->GetSize() == Size{info.width, info.height}, "a decoded image has its item's size");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetDIBFactory(std::make_shared<CDIBFactory>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Coverage is repeatable on one thread only.
    const KRTCore::ThreadCountScope serial(1);
    RewriteBoxes({data, size});

    // The document is loaded from a copy that is gone before the items are used.
    std::vector<LoadZLD::Item> items;
    MayRefuse([&] { items = LoadZLD().Load(Bytes(data, data + size)); });
    items.resize(std::min(items.size(), kMostItemsDecoded));
    for (const LoadZLD::Item& item : items) {
        MayRefuse([&] { DecodeImage(item, ImageVariant::Colour); });
        MayRefuse([&] { DecodeImage(item, ImageVariant::Mask); });
        MayRefuse([&] { LoadZLD::DecodeMetadataItem(item, *MakeMetadata<CMetadataList>()); });
    }
    return 0;
}
