/*
 * Computes a sunset scene by formula, pixel by pixel, with no stored image. Repeatable lattice
 * noise shapes the clouds, ridges and ripples. Land starts from the sky and lays the ridges over
 * it; Lake looks up Land again at a mirrored point, so a change to the sky or the ridges also
 * shows in the water.
 */
#include "samples/Landscape.h"

#include "Common/KRTCore/Rounding.h"
#include "tests/support/Pictures.h"

#include <algorithm>
#include <cmath>

// The scene's unit is the picture's height. x runs to the right and y upwards, as the stored rows do.
namespace {

struct Colour {
    double r, g, b;
};

constexpr double kShore = 0.34;
constexpr double kSunX = 0.52, kSunY = 0.63, kSunRadius = 0.055;

struct Ridge {
    double base, relief, roughness;
    Colour colour;
};

/// From the farthest to the nearest.
constexpr Ridge kRidges[] = {
    {0.47, 0.26, 2.1, {176, 98, 134}},
    {0.40, 0.22, 2.7, {112, 66, 124}},
    {0.33, 0.20, 3.3, {60, 46, 100}},
    {0.28, 0.15, 4.3, {24, 28, 62}},
};

Colour Mix(Colour from, Colour to, double share)
{
    share = std::clamp(share, 0.0, 1.0);
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share)};
}

double Lattice(int x, int y)
{
    // Unsigned arithmetic wraps, so negative coordinates hash as well. The top 24 bits, divided by
    // 2 to the 24th, give a value from 0 to just below 1.
    std::uint32_t hash = x * 0x9E3779B1U + y * 0x85EBCA77U;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
    hash = (hash ^ hash >> 12) * 0x297A2D39U;
    return (hash >> 8) / 16777216.0;
}

/// Smooth noise from 0 to 1, with that many ever finer layers.
double Noise(double x, double y, int octaves)
{
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    double sum = 0;
    for (int octave = 0; octave < octaves; ++octave, x = 2 * x + 17, y = 2 * y + 5) {
        const int column = KRTCore::Floor(x), row = KRTCore::Floor(y);
        const auto along = [&](int line) {
            return std::lerp(Lattice(column, line), Lattice(column + 1, line), ease(x - column));
        };
        // The weights run 1/2, 1/4, 1/8 and so on, so six layers add up to at most 63/64 and the
        // sum stays below 1.
        sum += std::lerp(along(row), along(row + 1), ease(y - row)) / (2 << octave);
    }
    return sum;
}

Colour Sky(double x, double y, double pixel)
{
    Colour sky = Mix({255, 176, 92}, {226, 98, 118}, (y - 0.52) / 0.22);
    sky = Mix(sky, {40, 56, 128}, (y - 0.68) / 0.34);

    const double fromSun = std::hypot(x - kSunX, y - kSunY);
    const double cloud = (Noise(x * 2.6, y * 15, 6) - 0.52) * 5;
    sky = Mix(sky, Mix({255, 206, 150}, {128, 82, 140}, fromSun * 1.3), std::min(cloud, 0.8));
    sky = Mix(sky, {255, 222, 140}, std::exp(-fromSun * 7));
    // The share climbs from 0 to 1 within one pixel inside the rim, which smooths the sun's edge.
    // Outside the rim it is negative and Mix clamps it to 0.
    return Mix(sky, {255, 250, 222}, (kSunRadius - fromSun) / pixel);
}

Colour Land(double x, double y, double pixel)
{
    Colour colour = Sky(x, y, pixel);
    for (const Ridge& ridge : kRidges) {
        // The second coordinate is fixed within a ridge, so the crest depends on x alone and the
        // ridges read different strips of the noise.
        const double crest = ridge.base + ridge.relief * Noise(x * ridge.roughness, 31 * ridge.roughness, 8);
        if (y >= crest)
            continue;
        const Colour rock = Mix(ridge.colour, {10, 12, 40}, 0.5 * Noise(x * 38 + y * 20, y * 30, 4) - 0.1);
        colour = Mix(colour, Mix(rock, {236, 140, 136}, (crest - y) * 2.2), (crest - y) / pixel);
    }
    return colour;
}

Colour Lake(double x, double y, double pixel)
{
    const double depth = kShore - y;
    const double ripple = Noise(x * 9, 14 / (depth + 0.12), 3) - 0.44;
    // The shift grows with depth, so the reflection joins the land at the shore. Without ripple,
    // depth 0.2 shows the height 0.34 + 0.25 = 0.59.
    const Colour mirrored = Land(x + ripple * depth * 0.12, kShore + depth * (1.25 + ripple * 0.3), pixel);
    return Mix(mirrored, {14, 52, 88}, 0.18 + depth * 1.1);
}

} // namespace

CDIBPtr PaintLandscape(Size size)
{
    const double pixel = 1.0 / size.height;
    return PaintPicture<Bgr24>(size, [pixel](int column, int row) {
        const double x = column * pixel, y = row * pixel;
        const Colour colour = y < kShore ? Lake(x, y, pixel) : Land(x, y, pixel);
        const auto level = KRTCore::RoundHalfAway<std::uint8_t, double>;
        return MakePixel<Bgr24>(level(colour.r), level(colour.g), level(colour.b));
    });
}
