/*
 * Encodes fields as bytes and hands them to the virtual Write, which the buffer stream implements
 * as a bounded copy into its fixed room.
 */
#include "zldlib/io/OutputStream.h"

#include "zldlib/ZLDException.h"
#include "zldlib/io/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace ZLDLib::IO {

void OutputStream::RequireInside(bool inside) const
{
    Require(inside, WriteErrorCodes::INVALID_MEMORY_ACCESS);
}

void OutputStream::WriteBigEndian(std::uint64_t value, int width)
{
    // For two bytes, 65535 has 16 bits and fits, while 65536 has 17 and throws.
    Require(width == 0 || static_cast<int>(std::bit_width(value)) <= 8 * width,
            WriteErrorCodes::INVALID_VALUE);
    std::array<std::uint8_t, sizeof value> bytes = {};
    // Filled from the back, so that the low bytes are the tail that last(width) takes.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8)
        *byte = static_cast<std::uint8_t>(value);
    WriteBytes(ByteView(bytes).last(width));
}

void OutputStream::WriteFourCC(std::string_view code)
{
    std::array<char, kFourCCSize> padded = {};
    // Must come before the copy, which would silently cut a longer code.
    RequireInside(code.size() <= padded.size());
    code.copy(padded.data(), padded.size());
    Write(padded.data(), padded.size());
}

void OutputStream::WriteCString(std::string_view text)
{
    WriteString(text);
    WriteBigEndian<std::uint8_t>(0);
}

void OutputStream::WriteUtf8CString(std::u16string_view text)
{
    WriteCString(Utf16ToUtf8(text));
}

void OutputBufferStream::Write(const void* source, std::uint64_t count)
{
    std::uint8_t* destination = m_buffer.data() + Tell();
    // Throws before any byte is copied, and moves Tell, so the destination is taken first.
    Skip(count);
    std::copy_n(static_cast<const std::uint8_t*>(source), count, destination);
}

} // namespace ZLDLib::IO
