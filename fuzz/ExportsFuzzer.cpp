// Treats a document as a viewer does, through the exports, and reads every byte that it is handed.

#include "Common/KRTCore/Threads.h"
#include "fuzz/Invariant.h"
#include "host/Module.h"
#include "host/Page.h"
#include "host/Report.h"

#include <numeric>
#include <sstream>

namespace {

// Bounds the page that one input can ask for at 300 by 300 pixels, whatever size the document
// claims.
constexpr std::uint32_t kLongestSide = 300;

void Describe(DecodeImg* image, ImageInfo& info)
{
    PageInfo page = {};
    Invariant(IDP_GetImageInfo(image, &info) == IDP_OK && IDP_GetPageInfoW(image, 0, &page) == IDP_OK,
              "an open document has its information");
    const Host::GlobalBlock imageKinds(info.metadataKinds);
    const Host::GlobalBlock pageKinds(page.metadataKinds);

    Host::MetadataList list;
    IDP_GetMetadataList(image, 0, static_cast<int>(page.metadataKindCount),
                        reinterpret_cast<const MD_Guid*>(pageKinds.Data()), &list);
    // The text is dropped. Printing is done for the walk through the list that it takes.
    std::ostringstream report;
    Host::PrintMetadata(report, list);

    // The null device swallows the profile, so a run leaves no file behind.
    const ColorProfileParams profile = {0, u"/dev/null"};
    IDP_GetColorProfileW(image, &profile);
}

void Decode(DecodeImg* image, int page, int mode, std::uint32_t width, std::uint32_t height)
{
    PageDecodeParams params = {};
    params.page = page;
    params.mode = mode;
    // The minimum is taken while both values are unsigned, so a width above INT32_MAX becomes 300
    // and not a negative number.
    params.width = static_cast<int>(std::min(width, kLongestSide));
    params.height = static_cast<int>(std::min(height, kLongestSide));

    PageDecodeResult result = {};
    const int code = IDP_PageDecode(image, &params, &result);
    Invariant((code == IDP_OK) == (result.bitmap != nullptr), "success and a page come together");
    if (code != IDP_OK)
        return;

    const Host::Page decoded(result.bitmap);
    // Skips the first 32-bit field of the header, so size[0] is the width and size[1] the height.
    const auto* size = reinterpret_cast<const std::int32_t*>(decoded.Bytes().data()) + 1;
    Invariant(size[0] == params.width && size[1] == params.height, "a page has the wanted size");
    // The sum exists to touch each byte of the page, and volatile keeps the compiler from dropping
    // it.
    [[maybe_unused]] const volatile auto sum =
        std::accumulate(decoded.Bytes().begin(), decoded.Bytes().end(), 0U);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return IDP_InitW(nullptr);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Coverage is repeatable on one thread only.
    const KRTCore::ThreadCountScope serial(1);
    const OpenImageParams params = Host::InMemory({data, size});
    DecodeImg* image = nullptr;
    if (IDP_OpenImageW(&params, &image) != IDP_OK)
        return 0;

    ImageInfo info = {};
    Describe(image, info);
    Decode(image, 0, 1, info.width, info.height);
    // The last four bytes choose page 0 to 3, mode 0 to 4 and sides of 0 to 31, so zero sizes and
    // pages that the document may lack come up too.
    Decode(image, data[size - 1] % 4, data[size - 2] % 5, data[size - 3] % 32, data[size - 4] % 32);
    IDP_CloseImage(image);
    return 0;
}
