/*
 * Command line tool that writes one document file, either the landscape with descriptive metadata
 * or the gallery sheet. The chosen maker returns the finished bytes, and main saves them only if
 * there are any. Exit code 2 means wrong arguments, 1 that making or saving failed.
 */
#include "Common/Metadata/BlobItems.h"
#include "Common/Metadata/ChainItems.h"
#include "Common/PImage/core/CDIBFactory.h"
#include "Common/PImage/filters/resample/CResample.h"
#include "samples/Gallery.h"
#include "samples/Landscape.h"
#include "samples/SampleProfile.h"
#include "tests/support/Documents.h"

#include <fstream>
#include <iostream>

namespace {

constexpr Size kSampleSize = {1500, 1000};

MetadataRef<CMetadataList> DescribeSample()
{
    constexpr std::uint16_t kAscii = 2, kShort = 3;
    constexpr std::uint8_t kTitle[] = "Sunset over the lake";
    constexpr std::uint8_t kSoftware[] = "zldsample";
    ExifChain exif;
    // The count includes the closing NUL, as Exif texts require: 20 letters give 21 bytes.
    exif.Append(0x010E, kAscii, sizeof kTitle, kTitle);
    exif.Append(0x0112, kShort, 1, 1);
    exif.Append(0x0131, kAscii, sizeof kSoftware, kSoftware);

    IptcChain iptc;
    iptc.Append(0x0219, {"sunset", "mountains", "lake"});

    auto list = MakeMetadata<CMetadataList>();
    // The temporary reference ends with this statement; the item lives on because the list holds a
    // reference of its own.
    list->Add(MakeMetadata<CExifMetadataItem>(std::move(exif)).get());
    list->Add(MakeMetadata<CIptcMetadataItem>(std::move(iptc)).get());
    list->Add(MakeMetadata<CBlobMetadataItem>(MD_KIND_COLOUR_PROFILE, MakeSampleProfile()).get());
    list->Add(MakeMetadata<CStringMetadataItem>(
                  MD_KIND_XMP, "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'/>")
                  .get());
    return list;
}

ZLDLib::Bytes MakeSample()
{
    const CDIBPtr picture = PaintLandscape(kSampleSize);
    // Both smaller pictures are scaled from the full one and keep its ratio of 3 to 2.
    return MakeDocument({picture, ResizeDIB(picture, {900, 600}), ResizeDIB(picture, {255, 170})},
                        DescribeSample().get());
}

/// Nothing when a filter fails.
ZLDLib::Bytes MakeGallery()
{
    const CDIBPtr sheet = PaintGallery();
    return sheet ? MakeDocument({sheet, ResizeDIB(sheet, {240, 256})}) : ZLDLib::Bytes();
}

bool Save(const ZLDLib::Bytes& document, const char* path)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(document.data()), std::ssize(document));
    // Closing first writes out what is still buffered, so a failure such as a full disk shows in
    // the state returned below.
    file.close();
    return file.good();
}

} // namespace

int main(int argc, char** argv)
{
    const bool gallery = argc == 3 && std::string_view(argv[1]) == "--gallery";
    const char* path = argv[argc - 1];
    // A path that begins with a dash is taken for a mistyped option, so a lone --gallery prints
    // the usage instead of creating a file of that name.
    if ((argc != 2 && !gallery) || path[0] == '-') {
        std::cerr << "usage: zldsample [--gallery] FILE\n"
                     "Writes a sample ZLD document: a landscape, or a sheet of every filter.\n";
        return 2;
    }

    SetDIBFactory(std::make_shared<CDIBFactory>());
    const ZLDLib::Bytes document = gallery ? MakeGallery() : MakeSample();
    if (!document.empty() && Save(document, path))
        return 0;
    std::cerr << "zldsample: cannot make " << path << '\n';
    return 1;
}
