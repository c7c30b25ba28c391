/*
 * Checks the error names, the buffer streams and the UTF-8 conversions at their limits. Expected
 * failures run inside ErrorOf, whose result is compared with the name of a code, so a test can go
 * on with the same stream afterwards. The stream tests rely on a refused call leaving the position
 * where it was.
 */
#include "tests/zldlib/HandMade.h"
#include "zldlib/io/InputStream.h"
#include "zldlib/io/OutputStream.h"
#include "zldlib/io/Utf8.h"

#include <gtest/gtest.h>

using namespace ZLDLib;
using namespace ZLDLib::IO;

namespace {

TEST(Errors, HaveANameOnlyInsideTheirEnumeration)
{
    const ZLDCodeException error(DecoderErrorCodes{13});
    EXPECT_EQ(error.GetCodeName(), "METADATA_DECODING_FAILED");
    EXPECT_STREQ(error.what(), "");
    EXPECT_EQ(CodeName(FileValidationErrorCodes{41}), "GDLS_INVALID_NUMBER_OF_PROPERTIES");
    EXPECT_EQ(CodeName(FileValidationErrorCodes{42}), "");
    // Taken as unsigned, -1 becomes 4294967295, so it falls past the end of the table like a
    // number that is too large.
    EXPECT_EQ(CodeName(ReadErrorCodes{-1}), "");
}

TEST(Streams, SeekUpToTheEndAndStayPutBeyondIt)
{
    const struct {
        std::uint64_t offset;
        SeekOrigin origin;
        std::uint64_t position;
        bool fails = false;
    } cases[] = {
        {4, SeekOrigin::Begin, 4},
        {5, SeekOrigin::Begin, 1, true},
        {0, SeekOrigin::End, 4},
        {4, SeekOrigin::End, 0},
        {5, SeekOrigin::End, 1, true},
        {3, SeekOrigin::Current, 4},
        {4, SeekOrigin::Current, 1, true},
        {UINT64_MAX, SeekOrigin::Current, 1, true},
        {9, SeekOrigin{3}, 1},
    };
    const Bytes bytes(4);
    // Each case starts at position 1 of 4 bytes, so 3 forward is the end and 4 is too far. With
    // UINT64_MAX, a plain sum of position and offset would wrap to 0 and look valid. The origin 3
    // moves nothing and raises nothing.
    for (const auto& test : cases) {
        InputBufferStream stream(bytes);
        stream.Skip(1);
        EXPECT_EQ(ErrorOf([&] { stream.Seek(test.offset, test.origin); }), test.fails ? kOutOfBytes : "");
        EXPECT_EQ(stream.Tell(), test.position) << test.offset;
    }
}

TEST(Streams, ReadEveryKindOfField)
{
    const Bytes bytes = Exactly(Hex("81 8102 81020304 8102030405060708 'uri' 00 00 'text' 00 'ab'"));
    InputBufferStream stream(bytes);
    EXPECT_EQ(stream.ReadBigEndian<std::uint8_t>(), 0x81);
    EXPECT_EQ(stream.ReadBigEndian<std::uint16_t>(), 0x8102);
    EXPECT_EQ(stream.ReadBigEndian<std::uint32_t>(), 0x81020304);
    EXPECT_EQ(stream.ReadBigEndian<std::uint64_t>(), 0x8102030405060708);
    EXPECT_EQ(stream.ReadFourCC(), Hex("'uri' 00"));
    // The first 00 belongs to the four bytes of 'uri'; the second is a whole string by itself,
    // with nothing before its terminator.
    EXPECT_EQ(stream.ReadCString(), "");
    EXPECT_EQ(stream.ReadCString(), "text");
    // Only 'ab' is left, which has no terminator and is too short for four bytes. Both reads must
    // leave it in place for ReadView.
    EXPECT_EQ(ErrorOf([&] { return stream.ReadCString(); }), kOutOfBytes);
    EXPECT_EQ(ErrorOf([&] { return stream.ReadFourCC(); }), kOutOfBytes);
    EXPECT_EQ(AsText(stream.ReadView(2)), "ab");
    EXPECT_TRUE(stream.ReadView(0).empty());
    EXPECT_TRUE(stream.AtEnd());
}

TEST(Streams, WriteNothingOfWhatDoesNotFit)
{
    // The writes that succeed take 2 + 4 + 1 + 3 = 10 bytes. The three left are too few for the
    // last integer and must stay zero.
    OutputBufferStream stream(13);
    EXPECT_EQ(ErrorOf([&] { stream.WriteNarrowUInt16(0x1'0000); }), "INVALID_VALUE");
    EXPECT_EQ(ErrorOf([&] { stream.WriteNarrowUInt32(0x1'0000'0000); }), "INVALID_VALUE");
    EXPECT_EQ(ErrorOf([&] { stream.WriteFourCC("fives"); }), "INVALID_MEMORY_ACCESS");
    stream.WriteNarrowUInt16(0xFFFE);
    stream.WriteFourCC("ab");
    stream.Skip(1);
    stream.WriteCString("cd");
    EXPECT_EQ(ErrorOf([&] { stream.WriteBigEndian(0x01020304U); }), "INVALID_MEMORY_ACCESS");
    EXPECT_EQ(AsText(stream.GetBuffer()), Hex("FFFE 'ab' 0000 00 'cd' 00 000000"));
}

TEST(Utf8, ConvertsBothWaysAtEveryChangeOfLength)
{
    const std::string utf8 = Hex("7F C280 DFBF E0A080 ED9FBF EE8080 EFBFBF F0908080 F48FBFBF");
    const std::u16string utf16 = u"\x7F\x80\x7FF\x800\xD7FF\xE000\xFFFF\xD800\xDC00\xDBFF\xDFFF";
    // Both directions stop at the first NUL, so "more" must not show up in either result.
    EXPECT_EQ(Utf8ToUtf16(utf8 + Hex("00 'more'")), utf16);
    EXPECT_EQ(Utf16ToUtf8(utf16 + u'\0' + u"more"), utf8);
    EXPECT_EQ(Utf8CStringSize(utf16), utf8.size() + 1);
}

TEST(Utf8, ReplacesWhatIsMalformedAndGoesOn)
{
    // A malformed sequence gives one U+FFFD however many bytes it has. The "a" shows that a
    // truncated sequence does not swallow what follows, and the second copy tests the end of the
    // input.
    for (const char* malformed :
         {"80", "C080", "C2", "E282", "E09FBF", "EDA080", "F4908080", "FF", "F8908080"})
        EXPECT_EQ(Utf8ToUtf16(Hex(malformed) + "a" + Hex(malformed)), u"\uFFFDa\uFFFD") << malformed;
    EXPECT_EQ(Utf16ToUtf8(u"\xDC00\xD800z\xD800"), Hex("EFBFBD EFBFBD 'z' EFBFBD"));
}

} // namespace
