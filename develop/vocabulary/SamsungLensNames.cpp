#include "develop/vocabulary/LensNames.h"

// clang-format off
constexpr LensNameTable<std::uint16_t, 18> SamsungLensNames = std::to_array<LensNameEntry<std::uint16_t>>({
    {0x0000, u"Built - in or Manual Lens"},
    {0x0001, u"Samsung NX 30mm F2 Pancake"},
    {0x0002, u"Samsung NX 18 - 55mm F3.5 - 5.6 OIS"},
    {0x0003, u"Samsung NX 50 - 200mm F4 - 5.6 ED OIS"},
    {0x0004, u"Samsung NX 20 - 50mm F3.5 - 5.6 ED"},
    {0x0005, u"Samsung NX 20mm F2.8 Pancake"},
    {0x0006, u"Samsung NX 18 - 200mm F3.5 - 6.3 ED OIS"},
    {0x0007, u"Samsung NX 60mm F2.8 Macro ED OIS SSA"},
    {0x0008, u"Samsung NX 16mm F2.4 Pancake"},
    {0x0009, u"Samsung NX 85mm F1.4 ED SSA"},
    {0x000A, u"Samsung NX 45mm F1.8"},
    {0x000B, u"Samsung NX 45mm F1.8 2D / 3D"},
    {0x000C, u"Samsung NX 12 - 24mm F4 - 5.6 ED"},
    {0x000D, u"Samsung NX 16 - 50mm F2 - 2.8 S ED OIS"},
    {0x000E, u"Samsung NX 10mm F3.5 Fisheye"},
    {0x000F, u"Samsung NX 16 - 50mm F3.5 - 5.6 Power Zoom ED OIS"},
    {0x0014, u"Samsung NX 50 - 150mm F2.8 S ED OIS"},
    {0x0015, u"Samsung NX 300mm F2.8 ED OIS"},
});
// clang-format on
