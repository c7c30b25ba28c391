/*
 * Turns the bytes at the stream's position into fields. The readers all end in Skip, which checks
 * the bounds before it moves, so a read past the end throws and consumes nothing.
 */
#include "zldlib/io/InputStream.h"

#include "zldlib/ZLDException.h"
#include "zldlib/io/Utf8.h"

#include <algorithm>

namespace ZLDLib::IO {

void InputStream::RequireInside(bool inside) const
{
    Require(inside, ReadErrorCodes::INVALID_MEMORY_ACCES);
}

void InputStream::RequireRecords(std::uint64_t count, std::uint64_t smallest) const
{
    // Dividing cannot overflow as count * smallest could. `smallest` must not be 0.
    RequireInside(count <= Remaining() / smallest);
}

ByteView InputStream::ReadView(std::uint64_t count)
{
    // Taken before Skip moves the position that CurrentPointer follows.
    const std::uint8_t* first = CurrentPointer();
    Skip(count);
    return {first, count};
}

void InputStream::Read(void* destination, std::uint64_t count)
{
    std::ranges::copy(ReadView(count), static_cast<std::uint8_t*>(destination));
}

std::uint64_t InputStream::ReadBigEndian(int width)
{
    std::uint64_t value = 0;
    // The bytes 01 02 give 1, then 1 << 8 | 2 = 258.
    for (const std::uint8_t byte : ReadView(width))
        value = value << 8 | byte;
    return value;
}

std::string InputStream::ReadFourCC()
{
    std::string code(kFourCCSize, '\0');
    Read(code.data(), code.size());
    return code;
}

std::string_view InputStream::ReadCString()
{
    const std::string_view rest = AsText({CurrentPointer(), Remaining()});
    const std::string_view text = rest.substr(0, rest.find('\0'));
    // Without a NUL the text is all that remains, so this asks for one byte too many and throws.
    Skip(CStringSize(text));
    return text;
}

std::u16string InputStream::ReadUtf8CString()
{
    return Utf8ToUtf16(ReadCString());
}

} // namespace ZLDLib::IO
