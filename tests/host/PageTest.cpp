/*
 * Saves small pictures as BMP through the host page and compares the bytes.
 */
#include "host/Page.h"
#include "tests/support/Checks.h"

#include <sstream>

namespace {

std::string BmpOf(const CDIBPtr& picture)
{
    std::ostringstream file;
    Host::Page(picture->CopyToGlobalMemory().release()).WriteBmp(file);
    return file.str();
}

TEST(HostPage, SavesSixteenBitSamplesAsOrdinaryColour)
{
    // Samples keep their high byte without rounding, so 0x11FF becomes 0x11; alpha has no effect.
    EXPECT_EQ(BmpOf(PictureOf<Rgba64>(1, {{0x11FF, 0x2200, 0x3380, 0}, {0x4400, 0x5500, 0x6600, 0xFFFF}})),
              BmpOf(PictureOf<Bgr24>(1, {{0x33, 0x22, 0x11}, {0x66, 0x55, 0x44}})));
    EXPECT_EQ(BmpOf(PictureOf<Grey16>(1, {0x12FF, 0x3400})),
              BmpOf(PictureOf<Bgr24>(1, {{0x12, 0x12, 0x12}, {0x34, 0x34, 0x34}})));
}

TEST(HostPage, PointsTheFileHeaderPastThePalette)
{
    const std::string file = BmpOf(PictureOf<Grey8>(1, {7}));
    // The pixels start at 14 + 40 + 256 * 4 = 1078, or 0x436; one padded row of four bytes makes
    // 0x43A.
    EXPECT_EQ(file.substr(0, 14), std::string("BM\x3A\x04\0\0\0\0\0\0\x36\x04\0\0", 14));
    EXPECT_EQ(file.substr(0x436), std::string("\7\0\0\0", 4));
}

} // namespace
