#pragma once

#include "Common/PImage/core/CDIBPtr.h"
#include "Common/PImage/core/Geometry.h"
#include "Common/PImage/core/PixelFormat.h"
#include "Common/PImage/direct2d/CD2DBitmapCache.h"

#include <functional>
#include <mutex>

/// One set of factory, device and context, and the road of pixels to it and back. Colour is premultiplied on
/// the card and straight in a CDIB. Whatever cannot be made is null or empty.
class CDirect2DContextWrapper {
public:
    CDirect2DContextWrapper(ComPtr<ID2D1Factory1> factory, ComPtr<ID2D1DeviceContext> context,
                            ComPtr<ID3D11Device1> device);

    [[nodiscard]] ComPtr<ID2D1DeviceContext> GetDeviceContext() const { return m_context; }
    [[nodiscard]] ComPtr<ID2D1Factory1> GetFactory() const { return m_factory; }
    [[nodiscard]] bool Has16BitBuffers() const;

    /// A bitmap to draw into. Without 16-bit buffers a 64-bit format becomes the 32-bit one.
    [[nodiscard]] ComPtr<ID2D1Bitmap1> GetBlankD2DBitmap(Size size, DXGI_FORMAT format);

    /// Uploads the source in the format nearest to its own that the device has. Grey becomes alpha only.
    [[nodiscard]] ComPtr<ID2D1Bitmap1> GetD2DBitmapFromDIB(const CDIBPtr& source);

    /// Reads back a bitmap in one of the formats of PixelFormatToDXGIFormat, or one of four floats as
    /// PF_BGRA32.
    [[nodiscard]] CDIBPtr GetDIBFromD2DBitmap(const ComPtr<ID2D1Bitmap1>& bitmap);

    /// Ends a draw's use of cached bitmaps. They stay until the card needs the room.
    void ClearBitmapCache();

private:
    ComPtr<ID2D1Factory1> m_factory;
    ComPtr<ID3D11Device1> m_device;
    ComPtr<ID2D1DeviceContext> m_context;

    std::mutex m_mutex; ///< Guards the cache, and the making of bitmaps that may empty it.
    CD2DBitmapCache m_cache;
};

/// DXGI_FORMAT_UNKNOWN for all but PF_RGBA64, PF_GREY8 and PF_BGRA32.
[[nodiscard]] DXGI_FORMAT PixelFormatToDXGIFormat(PixelFormat format);

/// Makes an effect on the wrapper's context with `input` as its input 0, or answers null.
using D2DEffectBuilder =
    std::function<ComPtr<ID2D1Effect>(CDirect2DContextWrapper& wrapper, ID2D1Bitmap1* input)>;

/// Draws the builder's effect of the source into a picture of the given size, on a device of its own.
/// Empty without a manager, without an effect and on any failure.
[[nodiscard]] CDIBPtr ApplyDirect2DEffect(const CDIBPtr& source, Size size, const D2DEffectBuilder& builder);
