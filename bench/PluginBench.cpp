#include "bench/BareInflate.h"
#include "bench/Comparison.h"
#include "host/Module.h"
#include "host/Page.h"
#include "tests/support/Documents.h"

namespace {

constexpr Size kScreenSize = {1920, 1280};

/// A photograph as a document, and the real module to decode it.
class Viewer {
public:
    explicit Viewer(PixelFormat format)
        : m_photo(PhotoPicture(format, kPhotoSize)), m_item(ImageItem(m_photo))
    {
        m_module.InitW(nullptr);
        m_document =
            AssembleDocument({m_item, ImageItem(PhotoPicture(format, {3, 2})), MetadataItem(nullptr)});
    }

    void CompareTime(benchmark::State& state, Size size, double target) const
    {
        const Host::Image image = Host::Open(m_module, m_document);
        const BareInflate bare(m_item.data, m_photo->GetStride());
        Compare(
            state, [&] { return Decode(image, size); }, {"uncompress", target},
            [&] { benchmark::DoNotOptimize(bare()); });
    }

    void CompareMemory(benchmark::State& state, Size size) const
    {
        const double pageBytes = static_cast<double>(m_photo->GetStride()) * m_photo->GetHeight();
        ComparePeakMemory(
            state, [&] { return Decode(Host::Open(m_module, m_document), size); },
            {"document + 2.1 pages", 1.0}, static_cast<double>(m_document.size()) + 2.1 * pageBytes);
    }

private:
    bool Decode(const Host::Image& image, Size size) const
    {
        const PageDecodeParams params = Host::PageRequest(size.width, size.height);
        PageDecodeResult result = {};
        return m_module.PageDecode(image.get(), &params, &result) == IDP_OK &&
               !Host::Page(result.bitmap).Bytes().empty();
    }

    Host::Module m_module;
    CDIBPtr m_photo;
    DocumentItem m_item;
    ZLDLib::Bytes m_document;
};

ZLD_CASE(Stored, "page/24-bit, stored size")
{
    Viewer(PF_BGR24).CompareTime(state, kPhotoSize, 1.5);
}

ZLD_CASE(Screen, "page/24-bit to 1920 x 1280")
{
    Viewer(PF_BGR24).CompareTime(state, kScreenSize, 1.5);
}

ZLD_CASE(Thumbnail, "page/24-bit to 256 x 171")
{
    Viewer(PF_BGR24).CompareTime(state, {256, 171}, 0);
}

ZLD_CASE(Alpha, "page/32-bit, stored size")
{
    Viewer(PF_BGRA32).CompareTime(state, kPhotoSize, 0);
}

ZLD_CASE(Deep, "page/64-bit to 1920 x 1280")
{
    Viewer(PF_RGBA64).CompareTime(state, kScreenSize, 0);
}

ZLD_CASE(StoredMemory, "page/peak memory, stored size")
{
    Viewer(PF_BGR24).CompareMemory(state, kPhotoSize);
}

ZLD_CASE(ScreenMemory, "page/peak memory, to 1920 x 1280")
{
    Viewer(PF_BGR24).CompareMemory(state, kScreenSize);
}

} // namespace
