/*
 * Runs Direct2D effects on bitmaps in main memory. ApplyDirect2DEffect obtains a context, uploads
 * the source with premultiplied alpha, has DrawEffect draw the builder's effect into a blank
 * target, and reads that back with the alpha divided out again. Each stage reports failure as a
 * null or empty handle or false, which ends the run with an empty result. The wrapper's mutex
 * covers bitmap creation and the cache; it is not held while the builder runs, so a builder can
 * call the wrapper's own methods.
 */
#include "Common/PImage/direct2d/Direct2DContextWrapper.h"

#include "Common/PImage/core/Alpha.h"
#include "Common/PImage/core/CDIBFactory.h"
#include "Common/PImage/core/ConvertDIB.h"
#include "Common/PImage/core/DebugTrace.h"
#include "Common/PImage/core/PixelLayout.h"
#include "Common/PImage/direct2d/Direct2DErrors.h"
#include "Common/PImage/direct2d/Direct2DManager.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using direct2d::Succeeded;

constexpr const char* kPath = R"(Common\PImage\Direct2DContextWrapper)";
constexpr direct2d::Step kEndDraw = {kPath, 66, "CDirect2DContextWrapper::EndDraw"};
constexpr direct2d::Step kCreateTarget = {kPath, 157, "CDirect2DContextWrapper::GetBlankD2DBitmap"};
constexpr direct2d::Step kUpload = {kPath, 332, "CDirect2DContextWrapper::GetD2DBitmapFromDIB"};

/// The formats that the card can hold. The last needs 16-bit buffers.
constexpr std::array kCardFormats = {PF_BGRA32, PF_GREY8, PF_RGBA64};

D2D1_SIZE_U ToD2D(Size size)
{
    return {static_cast<UINT32>(size.width), static_cast<UINT32>(size.height)};
}

/// At the default resolution and without a colour context.
D2D1_BITMAP_PROPERTIES1 Properties(DXGI_FORMAT format, D2D1_BITMAP_OPTIONS options,
                                   D2D1_ALPHA_MODE alphaMode = D2D1_ALPHA_MODE_PREMULTIPLIED)
{
    return {{format, alphaMode}, 0, 0, options, nullptr};
}

/// The source premultiplied, in a format that the card can hold, and in one block.
CDIBPtr PrepareUpload(const CDIBPtr& source, bool has16BitBuffers)
{
    // Without 16-bit buffers the last candidate is cut off, which is why PF_RGBA64 has to stay at
    // the end of the array.
    const std::span candidates(kCardFormats.data(), kCardFormats.size() - (has16BitBuffers ? 0 : 1));
    // On equal cost the earlier candidate wins, so the order of the array also settles ties.
    const PixelFormat format = std::ranges::min(
        candidates, {}, [&](PixelFormat each) { return FormatConversionCost(source->GetFormat(), each); });
    // An opaque picture is unchanged by premultiplying, so that pass is skipped. MakeContiguous is
    // needed because CreateBitmap reads all rows from one pointer and one pitch.
    const bool translucent = source->HasAlpha() && !IsAlphaOpaque(source);
    return CDIB::MakeContiguous(ConvertDIB(translucent ? PremultiplyAlpha(source) : source, format));
}

PixelFormat ReadBackFormat(DXGI_FORMAT format)
{
    // Float targets have no bitmap format of their own here and are narrowed to 8 bits by
    // NarrowFloatRow.
    if (format == DXGI_FORMAT_R32G32B32A32_FLOAT)
        return PF_BGRA32;
    // Searches the upload mapping in reverse, so each card format needs a distinct DXGI format. No
    // match gives PF_NONE, on which the caller gives up.
    const auto* match = std::ranges::find(kCardFormats, format, PixelFormatToDXGIFormat);
    return match != kCardFormats.end() ? *match : PF_NONE;
}

void NarrowFloatRow(const float* rgba, Bgra32::Pixel* out, int width)
{
    for (int x = 0; x < width; ++x, rgba += 4) {
        // Scales a level between 0 and 1 and drops the fraction: 0.5 becomes 127.5 and then 127,
        // and 1.0 becomes 255.
        const auto sample = [=](int channel) { return KRTCore::Truncate(rgba[channel] * 255) & 0xFF; };
        out[x] = MakePixel<Bgra32>(sample(0), sample(1), sample(2), sample(3));
    }
}

/// The processor cannot read a bitmap that can be drawn with, so the pixels come through a second one.
bool ReadBack(ID2D1DeviceContext& context, ID2D1Bitmap1& bitmap, const CDIBBits& out)
{
    const D2D1_PIXEL_FORMAT format = bitmap.GetPixelFormat();
    const D2D1_SIZE_U size = ToD2D({out.width, out.height});
    // Direct2D accepts CPU_READ only together with CANNOT_DRAW.
    const auto options =
        static_cast<D2D1_BITMAP_OPTIONS>(D2D1_BITMAP_OPTIONS_CPU_READ | D2D1_BITMAP_OPTIONS_CANNOT_DRAW);
    const D2D1_POINT_2U origin = {0, 0};
    const D2D1_RECT_U whole = {0, 0, size.width, size.height};

    ComPtr<ID2D1Bitmap1> staging;
    D2D1_MAPPED_RECT mapped = {};
    // The staging bitmap takes the format and alpha mode of the original, since CopyFromBitmap
    // does not convert. Map comes last, so no early return leaves the bitmap mapped.
    if (FAILED(context.CreateBitmap(size, nullptr, 0, Properties(format.format, options, format.alphaMode),
                                    staging.GetAddressOf())) ||
        FAILED(staging->CopyFromBitmap(&origin, &bitmap, &whole)) ||
        FAILED(staging->Map(D2D1_MAP_OPTIONS_READ, &mapped)))
        return false;

    KRTCore::ForEachRow(out.AllRows(), [&](int y) {
        // The mapped pitch can exceed the width of a row and differ from the stride of the output,
        // so each row is located and copied separately.
        const BYTE* row = mapped.bits + std::size_t{mapped.pitch} * y;
        if (format.format == DXGI_FORMAT_R32G32B32A32_FLOAT)
            NarrowFloatRow(reinterpret_cast<const float*>(row), reinterpret_cast<Bgra32::Pixel*>(out.Row(y)),
                           out.width);
        else
            std::memcpy(out.Row(y), row, static_cast<std::size_t>(out.width) * out.bitsPerPixel / 8);
    });
    staging->Unmap();
    return true;
}

bool DrawEffect(CDirect2DContextWrapper& wrapper, ID2D1Bitmap1* input, ID2D1Bitmap1* target,
                const D2DEffectBuilder& builder)
{
    const ComPtr<ID2D1DeviceContext> context = wrapper.GetDeviceContext();
    context->BeginDraw();
    context->SetTarget(target);
    // A null colour clears to transparent black, so areas the effect does not cover stay
    // transparent.
    context->Clear(nullptr);
    const ComPtr<ID2D1Effect> effect = builder(wrapper, input);
    // Without an effect nothing is drawn, but EndDraw must still follow to close BeginDraw; the
    // return value then reports the failure.
    if (effect)
        context->DrawImage(effect.Get(), D2D1_INTERPOLATION_MODE_LINEAR, D2D1_COMPOSITE_MODE_SOURCE_OVER);
    const bool drawn = Succeeded(context->EndDraw(), kEndDraw);
    // Drawing is batched until EndDraw, so the cached bitmaps are given up only after it, and also
    // when it failed.
    wrapper.ClearBitmapCache();
    return drawn && effect;
}

} // namespace

CDirect2DContextWrapper::CDirect2DContextWrapper(ComPtr<ID2D1Factory1> factory,
                                                 ComPtr<ID2D1DeviceContext> context,
                                                 ComPtr<ID3D11Device1> device)
    : m_factory(std::move(factory)), m_device(std::move(device)), m_context(std::move(context))
{
}

bool CDirect2DContextWrapper::Has16BitBuffers() const
{
    return m_context && m_context->IsBufferPrecisionSupported(D2D1_BUFFER_PRECISION_16BPC_UNORM);
}

ComPtr<ID2D1Bitmap1> CDirect2DContextWrapper::GetBlankD2DBitmap(Size size, DXGI_FORMAT format)
{
    if (!m_context)
        return nullptr;
    // Falls back to 8 bits a channel. Reading back goes by the bitmap's actual format, so the
    // result is then PF_BGRA32.
    if (format == DXGI_FORMAT_R16G16B16A16_UNORM && !Has16BitBuffers())
        format = DXGI_FORMAT_B8G8R8A8_UNORM;

    const std::lock_guard lock(m_mutex);
    ComPtr<ID2D1Bitmap1> bitmap;
    const HRESULT result = m_context->CreateBitmap(
        ToD2D(size), nullptr, 0, Properties(format, D2D1_BITMAP_OPTIONS_TARGET), bitmap.GetAddressOf());
    return Succeeded(result, kCreateTarget) ? bitmap : nullptr;
}

ComPtr<ID2D1Bitmap1> CDirect2DContextWrapper::GetD2DBitmapFromDIB(const CDIBPtr& source)
{
    // The pixel conversion happens before the mutex is taken, so other threads do not wait for it.
    const CDIBPtr prepared = source && m_context ? PrepareUpload(source, Has16BitBuffers()) : nullptr;
    const std::optional<CDIBBits> bits = prepared ? prepared->LockBits() : std::nullopt;
    if (!bits)
        return nullptr;

    const std::lock_guard lock(m_mutex);
    ComPtr<ID2D1Bitmap1> bitmap;
    // Runs up to twice. CreateBitmap copies the pixels during the call, so the lock on the
    // prepared bitmap needs to last no longer than this function.
    const auto upload = [&] {
        return m_context->CreateBitmap(
            ToD2D(prepared->GetSize()), bits->pixels, bits->stride,
            Properties(PixelFormatToDXGIFormat(bits->format), D2D1_BITMAP_OPTIONS_NONE),
            bitmap.ReleaseAndGetAddressOf());
    };
    HRESULT result = upload();
    // Only a lack of memory is worth a second try, after releasing cached bitmaps that no draw is
    // using. The second result is final.
    if (result == E_OUTOFMEMORY) {
        DebugTrace("   *** CreateBitmap failed! Not enough VRAM available!  "
                   "About to try freeing up some memory ***\n");
        m_cache.EvictUnused();
        result = upload();
    }
    return Succeeded(result, kUpload) ? bitmap : nullptr;
}

CDIBPtr CDirect2DContextWrapper::GetDIBFromD2DBitmap(const ComPtr<ID2D1Bitmap1>& bitmap)
{
    const PixelFormat format =
        bitmap && m_context ? ReadBackFormat(bitmap->GetPixelFormat().format) : PF_NONE;
    if (format == PF_NONE)
        return {};

    // GetSize answers in device-independent units, which equal pixels for bitmaps created at the
    // default 96 DPI, as they are here.
    const D2D1_SIZE_F size = bitmap->GetSize();
    CDIBPtr result = NewDIB({KRTCore::Truncate(size.width), KRTCore::Truncate(size.height)}, format);
    const std::optional<CDIBBits> bits = result ? result->LockBits() : std::nullopt;
    if (!bits || !ReadBack(*m_context.Get(), *bitmap.Get(), *bits))
        return {};
    // Undoes the premultiplied form that Direct2D draws in; a grey result has no alpha to divide
    // out.
    return result->HasAlpha() ? UnpremultiplyAlpha(result) : result;
}

void CDirect2DContextWrapper::ClearBitmapCache()
{
    const std::lock_guard lock(m_mutex);
    m_cache.EndUse();
}

DXGI_FORMAT PixelFormatToDXGIFormat(PixelFormat format)
{
    // Grey travels as an alpha-only surface. ReadBackFormat relies on this mapping too, so a new
    // card format needs a case here as well as a place in kCardFormats.
    switch (format) {
    case PF_RGBA64:
        return DXGI_FORMAT_R16G16B16A16_UNORM;
    case PF_GREY8:
        return DXGI_FORMAT_A8_UNORM;
    case PF_BGRA32:
        return DXGI_FORMAT_B8G8R8A8_UNORM;
    default:
        return DXGI_FORMAT_UNKNOWN;
    }
}

// `size` is that of the result and may differ from the source's, as the builder decides how the
// input fills the target.
CDIBPtr ApplyDirect2DEffect(const CDIBPtr& source, Size size, const D2DEffectBuilder& builder)
{
    if (!GetDirect2DManager() || !source || !builder || size.width < 1 || size.height < 1)
        return {};
    const std::shared_ptr<CDirect2DContextWrapper> wrapper =
        CreateDirect2DContext(source->Is16BitPerChannel());
    if (!wrapper)
        return {};

    // Any source but PF_RGBA64 gets a 32-bit target, so a grey picture comes back as PF_BGRA32.
    const PixelFormat format = source->GetFormat() == PF_RGBA64 ? PF_RGBA64 : PF_BGRA32;
    const ComPtr<ID2D1Bitmap1> input = wrapper->GetD2DBitmapFromDIB(source);
    const ComPtr<ID2D1Bitmap1> target = wrapper->GetBlankD2DBitmap(size, PixelFormatToDXGIFormat(format));
    if (!input || !target || !DrawEffect(*wrapper, input.Get(), target.Get(), builder))
        return {};
    return wrapper->GetDIBFromD2DBitmap(target);
}
