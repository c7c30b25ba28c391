/*
 * Runs pictures through `RGBImageEncoder` and back, and feeds its decoder payloads built with zlib
 * directly. A payload is a sequence of rows, each an eight-byte length and a zlib stream of its
 * own. It carries neither size nor pixel format, so `Decode` and `WrittenAndRead` need them from
 * the caller. Two kinds of failure are kept apart: a length that reaches beyond the payload
 * throws, while rows or shapes that do not fit give a null picture.
 */
#include "Common/KRTCore/Threads.h"
#include "Common/PImage/core/Alpha.h"
#include "Common/PImage/core/ConvertDIB.h"
#include "tests/support/Checks.h"
#include "tests/zldlib/HandMade.h"
#include "zldlib/boxes/EmptyVersionBox.h"
#include "zldlib/boxes/LZWE.h"
#include "zldlib/encoders/CreateEncoder.h"
#include "zldlib/encoders/lzwe/LZWEncoder.h"

#include <zlib.h>

using namespace ZLDLib;
using namespace ZLDLib::Encoders;
using LZWE::RGBImageEncoder;

namespace {

std::string Deflated(const std::string& bytes)
{
    Bytes stream(compressBound(bytes.size()));
    uLongf length = stream.size();
    // `length` goes in as the room available and comes out as the bytes used. The level 1 matters,
    // because one test compares the encoder's output with this byte for byte.
    EXPECT_EQ(compress2(stream.data(), &length, AsBytes(bytes).data(), bytes.size(), 1), Z_OK);
    return std::string(AsText(stream).substr(0, length));
}

std::string WithLength(const std::string& stream)
{
    return BigEndian(stream.size(), 8) + stream;
}

std::string Row(std::string_view spelling)
{
    return WithLength(Deflated(Hex(spelling)));
}

CDIBPtr Decode(std::string_view payload, Size size, int bits, int channels,
               const ImageEncoder& encoder = RGBImageEncoder())
{
    return encoder.Decode(
        {encoder.CreateEncoderBox(), Exactly(payload), size.width, size.height, bits, channels});
}

CDIBPtr WrittenAndRead(const CDIBPtr& picture, int bits, int channels,
                       const ImageEncoder& encoder = RGBImageEncoder())
{
    return Decode(AsText(encoder.Encode(picture).value()), picture->GetSize(), bits, channels, encoder);
}

TEST(RowCodec, StoresWholeStridesInMemoryOrder)
{
    // A pixel 0x0102 lies in memory as 02 01, and two zero bytes pad the row to a stride of four.
    // The padding is stored as well.
    const CDIBPtr picture = PictureOf<Grey16>(1, {0x0102, 0x0304});
    const std::string payload = Row("0201 0000") + Row("0403 0000");
    EXPECT_EQ(AsText(RGBImageEncoder().Encode(picture).value()), payload);
    EXPECT_TRUE(SamePicture(Decode(payload, {1, 2}, 16, 1), picture));
}

TEST(RowCodec, KeepsEveryFormatThatNeedsNoPalette)
{
    const std::tuple<PixelFormat, int, int> cases[] = {
        {PF_GREY1, 1, 1},  {PF_GREY4, 4, 1}, {PF_GREY8, 8, 1},  {PF_GREY16, 16, 1},
        {PF_RGB555, 8, 2}, {PF_BGR24, 8, 3}, {PF_BGRA32, 8, 4}, {PF_RGBA64, 16, 4}};
    for (const auto& [format, bits, channels] : cases) {
        const CDIBPtr picture = NoisePicture(format, {13, 50});
        // The encoder stores colour multiplied by alpha, so a picture with alpha does not come
        // back as it went in.
        const CDIBPtr stored = picture->HasAlpha() ? PremultiplyAlpha(picture) : picture;
        EXPECT_TRUE(SamePicture(WrittenAndRead(picture, bits, channels), stored)) << format;
        EXPECT_TRUE(SamePicture(WrittenAndRead(ChunkedCopy(picture, 7), bits, channels), stored)) << format;
    }
}

TEST(RowCodec, KeepsColourUnderAnAlphaThatIsAllZero)
{
    // Multiplying by an alpha of 0 would turn 10, 20, 30 into black. When no pixel has any alpha,
    // the colour has to be stored as it is.
    const CDIBPtr picture = FlatPicture<Bgra32>({3, 2}, {10, 20, 30, 0});
    EXPECT_TRUE(SamePicture(WrittenAndRead(picture, 8, 4), picture));
}

TEST(RowCodec, DropsToEightBitsAfterPremultiplyingWhenAsked)
{
    const CDIBPtr picture = NoisePicture(PF_RGBA64, {9, 9});
    RGBImageEncoder encoder;
    encoder.SetKeepHighBitDepth(false);
    // The order counts: multiplying in 16 bits and then dropping to 8 rounds differently from the
    // reverse.
    EXPECT_TRUE(SamePicture(WrittenAndRead(picture, 8, 4, encoder),
                            ConvertDIB(PremultiplyAlpha(picture), PF_BGRA32)));
}

TEST(RowCodec, FillsAShortRowWithZeros)
{
    // Leaves something on the heap for the bitmap to inherit.
    (void)FlatPicture<Grey8>({64, 2}, 0xFF);
    // The first row inflates to one byte and the second to none, yet both have to fill 64.
    std::vector<std::uint8_t> expected(2 * 64);
    expected[0] = 7;
    EXPECT_EQ(BytesOf(Decode(Row("07") + Row(""), {64, 2}, 8, 1)), expected);
}

TEST(RowCodec, RefusesAPayloadThatIsNotItsRows)
{
    const std::string row = Row("01020304");
    std::string corrupt = row;
    corrupt.back() ^= 1;
    // Takes off the old length and the last byte of the stream, then writes a length that is true
    // again. The payload is thus well formed and only the zlib stream ends early.
    const std::string cutShort = WithLength(row.substr(8, row.size() - 9));

    EXPECT_NE(Decode(row + row, {4, 2}, 8, 1), nullptr);
    for (const std::string& payload : {std::string(), row, row + row + row, row + WithLength(""),
                                       row + corrupt, row + cutShort, row + Row("0102030405")})
        EXPECT_EQ(Decode(payload, {4, 2}, 8, 1), nullptr) << testing::PrintToString(payload);
    // Here the length itself is at fault: one stray byte is too few for the eight of a length, and
    // the other two lengths claim more than follows.
    for (const std::string& payload :
         {row + "x", row + BigEndian(2, 8) + "x", row + BigEndian(UINT64_MAX, 8)})
        EXPECT_EQ(ErrorOf([&] { return Decode(payload, {4, 2}, 8, 1); }), kOutOfBytes);
}

TEST(RowCodec, RefusesAShapeThatIsNoBitmapBeforeAskingForOne)
{
    const TraceLog failedAllocations;
    // Some shapes look valid once multiplied: -8 bits times -3 channels is 24. INT_MAX pixels of
    // 64 bits overflow an int, and INT_MIN has no positive counterpart. The trace has to stay
    // empty, since a refusal must come before any attempt to allocate.
    const std::tuple<int, int, int, int> cases[] = {
        {0, 1, 8, 3}, {-4, 1, 8, 3}, {INT_MIN, 1, 8, 3}, {INT_MAX, 1, 16, 4}, {4, -1, 8, 3},    {4, 1, 0, 3},
        {4, 1, 8, 0}, {4, 1, 16, 3}, {4, 1, 2, 1},       {4, 1, -8, -3},      {4, 1, 255, 255},
    };
    for (const auto& [width, height, bits, channels] : cases)
        EXPECT_EQ(Decode(Row(""), {width, height}, bits, channels), nullptr) << width << ' ' << bits;
    EXPECT_EQ(failedAllocations.Text(), u"");
}

TEST(RowCodec, BelievesALargeSizeOnlyIfThePayloadCouldFillIt)
{
    constexpr int kTrusted = 16 << 20;
    const std::string tiny = Row("") + Row("");
    // Two rows of 8 MiB make exactly 16 MiB, which even a tiny payload may ask for. One more pixel
    // in width goes over that.
    EXPECT_NE(Decode(tiny, {kTrusted / 2, 2}, 8, 1), nullptr);
    EXPECT_EQ(Decode(tiny, {kTrusted / 2 + 1, 2}, 8, 1), nullptr);

    const std::string longer = WithLength(Deflated("") + std::string(17'000, 'x'));
    // Deflate yields at most about 1032 bytes for one, so over 17,000 bytes of payload can vouch
    // for more than 16 MiB. 1032 is divisible by 3 and by 4, so a row of `most / 3` pixels takes
    // exactly `most` bytes without padding.
    const int most = 1032 * static_cast<int>(longer.size());
    EXPECT_NE(Decode(longer, {most / 3, 1}, 8, 3), nullptr);
    EXPECT_EQ(Decode(longer, {most / 3 + 1, 1}, 8, 3), nullptr);
}

TEST(RowCodec, ReadsOnlyItsOwnCodecUpToItsMajorVersion)
{
    const auto colour = CreateImageEncoder(ItemType::LZWE, ImageVariant::Colour);
    const auto mask = CreateImageEncoder(ItemType::LZWE, ImageVariant::Mask);
    EXPECT_EQ(CreateImageEncoder(ItemType::JPEG, ImageVariant::Colour), nullptr);
    const Bytes row = Exactly(Row("01"));
    const auto decodes = [&](const Boxes::BoxPtr& box) {
        return mask->Decode({box, row, 1, 1, 8, 1}) != nullptr;
    };

    const auto box = std::dynamic_pointer_cast<Boxes::LZWE>(mask->CreateEncoderBox());
    EXPECT_EQ(std::tuple(box->codecId, box->majorVersion, box->minorVersion), std::tuple("mski", 1, 0));
    box->minorVersion = 9;
    EXPECT_TRUE(decodes(box));
    box->majorVersion = 2;
    EXPECT_FALSE(decodes(box));
    EXPECT_FALSE(decodes(colour->CreateEncoderBox()));
    for (const Boxes::BoxPtr& wrong : {Boxes::BoxPtr(), Boxes::BoxPtr(std::make_shared<Boxes::EXIF>())}) {
        EXPECT_FALSE(decodes(wrong));
        // `Decode` turns a box of the wrong class into a null picture, but a direct question about
        // it throws.
        EXPECT_EQ(ErrorOf([&] { return mask->IsSupported(wrong); }), "INVALID_ENCODER_BOX");
    }
}

TEST(RowCodec, StopsAtTheRowAfterWhichItIsCancelled)
{
    // With one thread the plain counter needs no lock, and no other row is under way when the
    // check says stop.
    const KRTCore::ThreadCountScope serial(1);
    const CDIBPtr picture = NoisePicture(PF_GREY8, {4, 10});
    RGBImageEncoder encoder;
    const Bytes payload = encoder.Encode(picture).value();
    EXPECT_EQ(encoder.Encode(nullptr), std::nullopt);

    // The check says stop on its third or tenth call. With ten rows that is after the last one,
    // and the finished work is still discarded. Encoding and decoding make `lastRow` calls apiece,
    // hence twice that number.
    for (const int lastRow : {3, 10}) {
        int rows = 0;
        encoder.SetCancelCheck([&] { return ++rows % lastRow == 0; });
        EXPECT_EQ(encoder.Encode(picture), std::nullopt);
        EXPECT_EQ(Decode(AsText(payload), {4, 10}, 8, 1, encoder), nullptr);
        EXPECT_EQ(rows, 2 * lastRow);
    }
}

} // namespace
