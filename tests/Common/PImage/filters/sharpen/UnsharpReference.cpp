/*
 * Works out unsharp masking with plain per-pixel arithmetic, as a reference for tests. A colour
 * picture is split into luminance and chroma, the luminance is blurred into a second bitmap, and
 * each sample is pushed away from its blurred value before the colours are put back. The edge mask
 * and the mix are separate steps: the mask decides how far the sharpened picture replaces the
 * source. Samples lets the steps read and write 8-bit and 16-bit bitmaps alike.
 */
#include "tests/Common/PImage/filters/sharpen/UnsharpReference.h"

#include "Common/PImage/core/ConvertDIB.h"
#include "Common/PImage/core/YCbCrPlanes.h"
#include "Common/PImage/filters/blur/CGaussianBlur.h"
#include "tests/support/Pictures.h"

#include <algorithm>
#include <cmath>

using KRTCore::MulDiv;

namespace {

/// The samples of a bitmap of either depth.
class Samples {
public:
    explicit Samples(const CDIBPtr& picture)
        : m_bits(picture->LockBits().value()),
          m_channels(picture->GetChannelCount()),
          m_wide(picture->Is16BitPerChannel())
    {
    }

    [[nodiscard]] int Max() const { return m_wide ? 65535 : 255; }
    [[nodiscard]] int Colours() const { return std::min(m_channels, 3); }

    int operator()(int x, int y, int c = 0) const
    {
        return m_wide ? Words(y)[x * m_channels + c] : m_bits.Row(y)[x * m_channels + c];
    }

    // Clamps before narrowing, because a sharpened value can leave the range and would wrap: 260
    // would be stored in 8 bits as 4.
    void Set(int x, int y, int c, int value) const
    {
        value = std::clamp(value, 0, Max());
        if (m_wide)
            Words(y)[x * m_channels + c] = value;
        else
            m_bits.Row(y)[x * m_channels + c] = value;
    }

    void ForEachPixel(const std::function<void(int x, int y)>& visit) const
    {
        for (int y = 0; y < m_bits.height; ++y) {
            for (int x = 0; x < m_bits.width; ++x)
                visit(x, y);
        }
    }

private:
    [[nodiscard]] std::uint16_t* Words(int y) const
    {
        return reinterpret_cast<std::uint16_t*>(m_bits.Row(y));
    }

    CDIBBits m_bits;
    int m_channels;
    bool m_wide;
};

// The change grows up to `peak`, where it is diff * amount / 100, then falls in a straight line to
// nothing at peak + band. With 8-bit samples, threshold 10 and amount 200, luma 100 over a blur of
// 95 gives MulDiv(-2560, 5, 2560) = -5, so the result is 105.
int Sharpened(int luma, int blurred, int amount, int max, const UnsharpMaskSettings& settings)
{
    const int peak = max == 255 ? settings.threshold : settings.threshold * 256;
    const double root = 1.0 - (75 - MulDiv(settings.falloff, 40, 100)) * 0.01;
    // Falloff 0 gives a root of 0.25 and a band of 15 levels in 8 bits; falloff 100 gives 0.65 and
    // 107.
    const int band = static_cast<int>(root * root * max);
    const int diff = blurred - luma;
    const int d = std::abs(diff);
    if (d == 0 || d >= peak + band)
        return luma;
    // In 16 bits the peak is 256 times larger, so the factor is 512 / 256 = 2 to reach the same
    // strength there.
    if (d <= peak)
        return luma - MulDiv(diff * (max == 255 ? 512 : 2), d, MulDiv(settings.threshold, 51200, amount));
    return luma - MulDiv(diff * 512, peak + band - d, MulDiv(band, 51200, amount));
}

/// A copy of the source whose luminance has been through `change`, which works on a grey bitmap.
CDIBPtr WithLuminanceChanged(const CDIBPtr& source, const std::function<void(const CDIBPtr&)>& change)
{
    CDIBPtr result = CloneDIB(source);
    const bool colour = VisitLayout<Bgr24, Bgra32, Rgba64>(source->GetFormat(), [&]<class Layout>(Layout) {
        using Plane = PlaneOf<Layout>;
        const CDIBBits bits = result->LockBits().value();
        const PixelRows<Layout> pixels(bits);
        const CDIBPtr luma = NewDIB(source->GetSize(), Plane::kFormat);
        const CDIBBits lumaBits = luma->LockBits().value();
        const PixelRows<Plane> lumaRows(lumaBits);
        const int width = bits.width;
        std::vector<typename Layout::Sample> cb(width * bits.height), cr(cb.size());
        for (int y = 0; y < bits.height; ++y)
            RGBRowToYCbCr<Layout>(pixels[y], lumaRows[y], &cb[y * width], &cr[y * width], width);
        change(luma);
        for (int y = 0; y < bits.height; ++y)
            YCbCrRowToRGB<Layout>(lumaRows[y], &cb[y * width], &cr[y * width], pixels[y], width,
                                  FourthChannel::Keep);
        return true;
    });
    if (!colour)
        change(result);
    return result;
}

CDIBPtr Blurred(const CDIBPtr& grey, float radius)
{
    return Apply<CGaussianBlur>(grey, CGaussianBlurParams({.radius = radius}));
}

/// The fast path's blur along the axis (dx, dy).
CDIBPtr Smoothed(const CDIBPtr& grey, int radius, int dx, int dy)
{
    const Samples in(grey);
    // Radius 2 weighs the samples 1, 4, 9, 4, 1 and divides by 19. Positions outside the picture
    // are left out of both sums, so the borders are not darkened, and k = 0 keeps the total above
    // zero. The bitmap is 16-bit, but its values stay on the scale of `grey`.
    return PaintPicture<Grey16>(grey->GetSize(), [&](int x, int y) {
        int sum = 0;
        int total = 0;
        for (int k = -radius; k <= radius; ++k) {
            const int u = x + k * dx;
            const int v = y + k * dy;
            if (!Rect{u, v, u + 1, v + 1}.IsInside(grey->GetSize()))
                continue;
            const int weight = (radius + 1 - std::abs(k)) * (radius + 1 - std::abs(k));
            sum += weight * in(u, v);
            total += weight;
        }
        return sum / total;
    });
}

void SharpenPlane(const CDIBPtr& plane, const CDIBPtr& blur, const UnsharpMaskSettings& settings,
                  const AmountAt& amountAt = {})
{
    const Samples luma(plane), blurred(blur);
    luma.ForEachPixel([&](int x, int y) {
        const int amount = amountAt ? amountAt(x, y) : settings.amount;
        luma.Set(x, y, 0, Sharpened(luma(x, y), blurred(x, y), amount, luma.Max(), settings));
    });
}

int Nearest(double value)
{
    return static_cast<int>(std::lrint(static_cast<float>(value)));
}

} // namespace

CDIBPtr ReferenceSharpen(const CDIBPtr& source, const UnsharpMaskSettings& settings, const AmountAt& amountAt)
{
    return WithLuminanceChanged(source, [&](const CDIBPtr& luma) {
        SharpenPlane(luma, Blurred(luma, settings.radius), settings, amountAt);
    });
}

CDIBPtr ReferenceFastSharpen(const CDIBPtr& source, const UnsharpMaskSettings& settings)
{
    const int radius = static_cast<int>(settings.radius);
    return WithLuminanceChanged(source, [&](const CDIBPtr& luma) {
        // The pass along the rows comes first. Each pass truncates its averages, so swapping the
        // two could change pixels.
        SharpenPlane(luma, Smoothed(Smoothed(luma, radius, 1, 0), radius, 0, 1), settings);
    });
}

CDIBPtr ReferenceEdgeMask(const CDIBPtr& picture)
{
    const CDIBPtr grey = ConvertDIB(picture, picture->Is16BitPerChannel() ? PF_GREY16 : PF_GREY8);
    CDIBPtr mask = NewDIBLike(grey);
    const Samples in(Blurred(grey, 1.0F)), out(mask);
    out.ForEachPixel([&](int x, int y) {
        std::int64_t gx = 0;
        std::int64_t gy = 0;
        // A pixel without all eight neighbours fails the condition at once and gets 0. The sums
        // need 64 bits: a gradient of 16-bit samples can reach 262140, whose square does not fit
        // an int.
        for (int k = -1; k <= 1 && Rect{x - 1, y - 1, x + 2, y + 2}.IsInside(grey->GetSize()); ++k) {
            gx += (2 - std::abs(k)) * (in(x - 1, y + k) - in(x + 1, y + k));
            gy += (2 - std::abs(k)) * (in(x + k, y - 1) - in(x + k, y + 1));
        }
        out.Set(x, y, 0, Nearest(std::sqrt(static_cast<float>(gx * gx + gy * gy))));
    });
    return mask;
}

CDIBPtr ReferenceMix(const CDIBPtr& source, const CDIBPtr& sharpened, const CDIBPtr& mask,
                     const UnsharpMaskSettings& settings)
{
    CDIBPtr result = CloneDIB(sharpened);
    const Samples in(source), edges(mask), out(result);
    const double softness = settings.edgeMaskStrength * 0.01;
    out.ForEachPixel([&](int x, int y) {
        const double m = static_cast<double>(edges(x, y)) / edges.Max();
        // At strength 50 the source is kept while m is below about 0.07, and the sharpened picture
        // takes over fully from about 0.80. Strength 0 skips the division and uses the sharpened
        // picture everywhere.
        const double v = softness > 0 ? std::clamp(1.3 - 1.5 * std::exp(-(m / softness)), 0.0, 1.0) : 1.0;
        for (int c = 0; c < out.Colours(); ++c)
            out.Set(
                x, y, c,
                Nearest(settings.showEdgeMask ? v * out.Max() : in(x, y, c) * (1 - v) + out(x, y, c) * v));
    });
    return result;
}
