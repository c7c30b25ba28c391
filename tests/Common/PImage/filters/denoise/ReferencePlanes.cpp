/*
 * Provides the plain reference side of the denoising tests: pictures are unpacked into planes of
 * int samples, changed by simple functions and packed again. FilterPlanes chooses the route,
 * through luminance and colour planes for two of the formats and directly on the first channel for
 * the rest. The hybrid median, a synthetic scene with adjustable noise and an error measure are
 * shared by the tests that compare results.
 */
#include "tests/Common/PImage/filters/denoise/ReferencePlanes.h"

#include "Common/KRTCore/Random.h"
#include "Common/PImage/core/YCbCr.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes the values by copy, so sorting does not disturb the caller. The middle element is the
// median because the counts used, 3 and 5, are odd.
template <std::size_t Count>
int Median(std::array<int, Count> values)
{
    std::sort(values.begin(), values.end());
    return values[Count / 2];
}

template <class Layout>
CDIBPtr FilterYCbCr(const CDIBPtr& picture, const std::function<Plane(const Plane&, bool)>& filter)
{
    const Size size = picture->GetSize();
    std::array<std::vector<typename Layout::Sample>, 3> planes;
    planes.fill(std::vector<typename Layout::Sample>(size.width * size.height));
    const CDIBBits bits = picture->LockBits().value();
    for (int y = 0, i = 0; y < size.height; ++y, i += size.width)
        RGBRowToYCbCr<Layout>(PixelRows<Layout>(bits)[y], &planes[0][i], &planes[1][i], &planes[2][i],
                              size.width);

    for (auto& plane : planes) {
        // The flag is false for the first plane, the luminance, and true for the two colour
        // planes.
        const Plane filtered = filter({size.width, size.height, Layout::kMax, {plane.begin(), plane.end()}},
                                      &plane != planes.data());
        // Storing narrows the ints to the layout's sample type, so the filter has to return values
        // within its range.
        plane.assign(filtered.samples.begin(), filtered.samples.end());
    }
    return PaintPicture<Layout>(size, [&](int x, int y) {
        const int i = y * size.width + x;
        typename Layout::Pixel pixel;
        // The fourth channel is written as 0, so the alpha of the source does not survive this
        // route.
        YCbCrRowToRGB<Layout>(&planes[0][i], &planes[1][i], &planes[2][i], &pixel, 1, FourthChannel::Zero);
        return pixel;
    });
}

} // namespace

// Coordinates outside the plane read the nearest edge sample: x = -2 gives column 0. Filters can
// therefore reach over the border without checks.
int Plane::operator()(int x, int y) const
{
    return samples[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)];
}

// Uses just the size and maximum of this plane, so it also works on one without samples. Results
// go to a new plane, hence a function that reads neighbours sees their old values throughout.
Plane Plane::Map(const std::function<int(int, int)>& valueAt) const
{
    Plane result{width, height, max};
    for (int i = 0; i < width * height; ++i)
        result.samples.push_back(valueAt(i % width, i / width));
    return result;
}

std::vector<Plane> ChannelsOf(const CDIBPtr& picture)
{
    const CDIBBits bits = picture->LockBits().value();
    const bool wide = picture->Is16BitPerChannel();
    const int count = picture->GetChannelCount();
    std::vector<Plane> channels;
    channels.reserve(count);
    for (int c = 0; c < count; ++c) {
        channels.push_back(Plane{bits.width, bits.height, wide ? 65535 : 255}.Map([&](int x, int y) -> int {
            const int i = x * count + c;
            return wide ? reinterpret_cast<const std::uint16_t*>(bits.Row(y))[i] : bits.Row(y)[i];
        }));
    }
    return channels;
}

CDIBPtr PictureFrom(const std::vector<Plane>& channels, const CDIBPtr& model)
{
    // The size comes from the planes and the format from the model, so reduced planes can be
    // packed like the picture they were made from.
    CDIBPtr picture = NewDIBLike(model, {channels[0].width, channels[0].height});
    const CDIBBits bits = picture->LockBits().value();
    const int count = picture->GetChannelCount();
    for (int y = 0; y < bits.height; ++y) {
        for (int i = 0; i < bits.width * count; ++i) {
            const int sample = channels[i % count](i / count, y);
            if (picture->Is16BitPerChannel())
                reinterpret_cast<std::uint16_t*>(bits.Row(y))[i] = sample;
            else
                bits.Row(y)[i] = sample;
        }
    }
    return picture;
}

CDIBPtr FilterPlanes(const CDIBPtr& picture, const std::function<Plane(const Plane&, bool)>& filter)
{
    if (picture->GetFormat() == PF_BGR24)
        return FilterYCbCr<Bgr24>(picture, filter);
    if (picture->GetFormat() == PF_RGBA64)
        return FilterYCbCr<Rgba64>(picture, filter);
    // Just the first channel is filtered, which suits formats with one sample per pixel.
    return PictureFrom({filter(ChannelsOf(picture)[0], false)}, picture);
}

int SlowHybridMedian(const Plane& plane, int x, int y, int radius)
{
    const int centre = plane(x, y);
    const auto along = [&](int dx, int dy) {
        const auto at = [&](int distance) { return plane(x + distance * dx, y + distance * dy); };
        // Half the radius rounds up, so radius 9 looks at distances 5 and 9. At radius 1 both
        // distances are 1, and the two neighbours count twice.
        const int half = (radius + 1) / 2;
        return Median<5>({at(-radius), at(-half), centre, at(half), at(radius)});
    };
    // Each inner median pairs a straight line with a diagonal. A thin line survives: the median
    // along it equals the centre, so one inner result is the centre, and the outer median then
    // holds it twice.
    return Median<3>({centre, Median<3>({centre, along(0, 1), along(1, 1)}),
                      Median<3>({centre, along(1, 0), along(1, -1)})});
}

CDIBPtr ScenePicture(PixelFormat format, Size size, int noise)
{
    const CDIBPtr model = NoisePicture(format, size);
    std::vector<Plane> channels = ChannelsOf(model);
    // One generator serves all channels in turn, so the noise runs on from one channel to the next
    // and does not repeat.
    KRTCore::RandomGenerator random;
    int tint = 0;
    for (Plane& channel : channels) {
        tint += 20;
        channel = channel.Map([&](int x, int y) {
            const bool inDisc = std::hypot(x - size.width / 2, y - size.height / 2) < size.height / 3.0;
            // The tint moves the disc and its surroundings towards each other: 160 against 40 in
            // the first channel, 120 against 80 in the third and 100 against 100 in a fourth. The
            // ramp adds up to 60 from left to right.
            const double clean = (inDisc ? 180 - tint : 20 + tint) + 60.0 * x / size.width;
            // The difference of two draws centres on 0 and makes small deviations more likely than
            // large ones. Scaled below, it stays within plus or minus the noise level.
            const int bell = random.Next() - random.Next();
            const double level = clean + 1.0 * noise * bell / KRTCore::RandomGenerator::kMax;
            return std::clamp(KRTCore::Truncate(level * channel.max / 255), 0, channel.max);
        });
    }
    return PictureFrom(channels, model);
}

// Both pictures need the same size and format, since the samples are paired by index. The error is
// in sample units, so 16-bit pictures give larger numbers than 8-bit ones.
double RootMeanSquareError(const CDIBPtr& picture, const CDIBPtr& ideal)
{
    const std::vector<Plane> ours = ChannelsOf(picture), theirs = ChannelsOf(ideal);
    double sum = 0;
    for (std::size_t c = 0; c < ours.size(); ++c) {
        for (std::size_t i = 0; i < ours[c].samples.size(); ++i)
            sum += std::pow(ours[c].samples[i] - theirs[c].samples[i], 2);
    }
    return std::sqrt(sum / static_cast<double>(ours.size() * ours[0].samples.size()));
}
