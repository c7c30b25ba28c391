/*
 * Puts the C interface of the plug-in in front of the decoder class. IDP_InitW sets the picture
 * factory and fills the plug-in's record, IDP_OpenImageW hands the host a decoder as its handle,
 * and the calls on that handle go through Guarded, which turns null records and exceptions into
 * result codes. IDP_CloseImage ends the handle's life.
 */
#include "ID_ZLD.h"

#include "Common/PImage/core/CDIBFactory.h"
#include "plugin/AboutBox.h"
#include "plugin/DecodeZLD.h"
#include "plugin/PlugInInfo.h"

#include <cfenv>
#include <functional>

#include <xmmintrin.h>

namespace {

/// Our pixels are exact only under the processor's default arithmetic, whatever the host's thread was using.
/// The SSE state is saved apart: a host from another compiler sets it alone, and fegetround does not see it.
class DefaultArithmeticScope {
public:
    // The member initialisers have saved the host's settings before this body changes them.
    DefaultArithmeticScope()
    {
        std::fesetround(FE_TONEAREST);
        // Writes the whole register, so flush-to-zero and denormals-are-zero go off as well and
        // every exception is masked.
        _mm_setcsr(_MM_ROUND_NEAREST | _MM_MASK_MASK);
    }
    ~DefaultArithmeticScope()
    {
        // fesetround may touch the SSE rounding bits too, so the full saved register is put back
        // after it.
        std::fesetround(m_hostRounding);
        _mm_setcsr(m_hostSseState);
    }
    DefaultArithmeticScope(const DefaultArithmeticScope&) = delete;
    DefaultArithmeticScope& operator=(const DefaultArithmeticScope&) = delete;

private:
    int m_hostRounding = std::fegetround();
    unsigned m_hostSseState = _mm_getcsr();
};

/// Runs `work` on what the pointers point to. A null pointer, and an exception of any type, give `Failure`.
template <DecodeResultCode Failure = IDP_FAILED, class Work, class... Records>
int Guarded(const Work& work, Records*... records) noexcept
{
    try {
        // Without records the fold is true and `work` simply runs, as in IDP_InitW. Given a member
        // function, std::invoke takes the first record as the object and the others as its
        // arguments.
        return (records && ...) ? std::invoke(work, *records...) : Failure;
    } catch (...) {
        return Failure;
    }
}

} // namespace

int IDP_InitW(void* /*reserved*/) noexcept
{
    return Guarded([] {
        // A repeated call keeps the factory that is already set.
        if (!GetDIBFactory())
            SetDIBFactory(std::make_shared<CDIBFactory>());
        InitPlugInInfo();
        return IDP_OK;
    });
}

int IDP_Free() noexcept
{
    SetDIBFactory(nullptr);
    return IDP_OK;
}

int IDP_GetPlugInInfoW(const PlugInInfo** info) noexcept
{
    if (!info)
        return IDP_FAILED;
    *info = &GetPlugInInfo();
    return IDP_OK;
}

int IDP_GetSupportedMetadata(std::uint32_t formatCode, int* count, const MD_Guid** kinds) noexcept
{
    // A null `kinds` is an error only for our own format, since for another one it is not written.
    const bool ours = formatCode == IDP_FORMAT_ZLD;
    if (!count || (ours && !kinds))
        return IDP_FAILED;
    *count = ours ? static_cast<int>(SupportedMetadataKinds.size()) : 0;
    if (ours)
        *kinds = SupportedMetadataKinds.data();
    return IDP_OK;
}

int IDP_ShowPlugInDialog(void* parentWindow) noexcept
{
    ShowAboutBox(parentWindow);
    return IDP_OK;
}

int IDP_OpenImageW(const OpenImageParams* params, DecodeImg** image) noexcept
{
    // Cleared before the guarded call, so that null `params` or an exception also leaves a null
    // handle.
    if (image)
        *image = nullptr;
    const auto open = [](const OpenImageParams& document, DecodeImg*& handle) {
        // release() passes ownership to the host, which gives it back through IDP_CloseImage.
        handle = ID_ZLD::DecodeZLD::Create(document).release();
        return handle ? IDP_OK : IDP_NO_DECODER;
    };
    return Guarded<IDP_NO_DECODER>(open, params, image);
}

int IDP_CloseImage(DecodeImg* image) noexcept
{
    delete image;
    return IDP_OK;
}

int IDP_GetImageInfo(DecodeImg* image, ImageInfo* info) noexcept
{
    return Guarded(&DecodeImg::GetImageInfo, image, info);
}

int IDP_GetPageInfoW(DecodeImg* image, int page, PageInfo* info) noexcept
{
    // GetPageInfo is not reached through the base class. The cast holds because IDP_OpenImageW
    // hands out only DecodeZLD objects.
    return Guarded(&ID_ZLD::DecodeZLD::GetPageInfo, static_cast<ID_ZLD::DecodeZLD*>(image), &page, info);
}

int IDP_IsAutoRotated(DecodeImg* image) noexcept
{
    return Guarded(&DecodeImg::IsAutoRotated, image);
}

int IDP_PageDecode(DecodeImg* image, const PageDecodeParams* params, PageDecodeResult* result) noexcept
{
    // Lasts until the result is ready, so the host's progress callback also runs under these
    // settings.
    const DefaultArithmeticScope arithmetic;
    return Guarded(&DecodeImg::PageDecode, image, params, result);
}

int IDP_GetColorProfileW(DecodeImg* image, const ColorProfileParams* params) noexcept
{
    return Guarded(&DecodeImg::GetColorProfile, image, params);
}

int IDP_GetMetadataList(DecodeImg* image, int page, int kindCount, const MD_Guid* kinds,
                        MD_MetadataList* list) noexcept
{
    // Passes the address of `kinds`, not its value, so that a null `kinds` gets past the check for
    // null records and reaches the decoder.
    return Guarded(&DecodeImg::GetMetadataList, image, &page, &kindCount, &kinds, list);
}
