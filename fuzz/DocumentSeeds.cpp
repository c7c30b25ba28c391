/*
 * Builds small documents in memory as starting inputs: one whose mask carries a bare box of each
 * listed type, one with two flat renditions and the sample metadata, and one for each of seven
 * pixel formats.
 */
#include "fuzz/Seeds.h"
#include "tests/support/Documents.h"
#include "tests/support/Pictures.h"
#include "zldlib/BoxTree.h"

using namespace ZLDLib;

namespace {

/// A mask with one property of every kind that pictures and metadata do not need.
Bytes LayeredDocument()
{
    DocumentItem mask = ImageItem(NoisePicture(PF_GREY8, {3, 2}), ImageVariant::Mask);
    for (const char* type : {"lein", "lryi", "rgbc", "mskc", "adjl", "txtl", "lfxi", "gdls", "ipco", "idat"})
        mask.properties.push_back(CreateBox(type));
    return AssembleDocument({mask, MetadataItem(nullptr)});
}

} // namespace

Seeds MakeSeeds()
{
    // Serves as the second picture of each format's document, so those hold more than one image.
    const CDIBPtr rendition = FlatPicture<Bgr24>({9, 1}, {1, 2, 3});
    Seeds seeds = {LayeredDocument(), MakeDocument({rendition, rendition}, SampleMetadata().get())};
    for (const PixelFormat format :
         {PF_GREY1, PF_GREY4, PF_GREY8, PF_GREY16, PF_RGB555, PF_BGRA32, PF_RGBA64})
        seeds.push_back(MakeDocument({NoisePicture(format, {3, 2}), rendition}));
    return seeds;
}
