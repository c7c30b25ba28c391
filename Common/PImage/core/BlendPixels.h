#pragma once

#include <cstdint>
#include <optional>

/// The numbers are fixed: BlendModeNames maps the names in layer settings to them.
enum class BlendMode : int {
    Normal = 0,
    Screen = 1,
    Multiply = 2,
    Dodge = 3,
    Burn = 4,
    Overlay = 5,
    Difference = 6,
    Darken = 7,
    Lighten = 8,
    HardLight = 9,
    SoftLight = 10,
    Hue = 11,
    Saturation = 12,
    Color = 13,
    Luminosity = 14,
    Dissolve = 15,
    Exclusion = 16,
    VividLight = 17,
    PinLight = 18,
    LinearLight = 19,
    HardMix = 20,
    Subtract = 21,
    Divide = 22,
    DarkerColor = 23,
    LighterColor = 24,
    LinearBurn = 25,
    LinearDodge = 26,
    ScreenOverlay = 27,
};

/// Combines two pixels of 3 or 4 bytes (B, G, R first) by `mode`, and mixes the outcome into `base` by an
/// opacity from 0 to 255. A fourth byte is treated like a colour, except that the modes from Hue to
/// Luminosity leave it alone. Any other mode or pixel size leaves the base unchanged.
///
/// Dissolve takes the opacity as a chance, and draws on a sequence of the calling thread's own.
/// ScreenOverlay goes from Overlay at a `screenAmount` of 0 to Screen at 255, and is Normal without one.
void BlendPixels(std::uint8_t* base, const std::uint8_t* blend, int opacity, BlendMode mode,
                 int bytesPerPixel, std::optional<int> screenAmount = {});
