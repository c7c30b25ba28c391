#pragma once

#include "zldlib/io/Stream.h"

#include <concepts>
#include <string>
#include <string_view>

namespace ZLDLib::IO {

/// Reads the format's fields from memory. Running out of bytes is ReadErrorCodes::INVALID_MEMORY_ACCES.
/// The views that it returns point into that memory.
class InputStream : public Stream {
public:
    [[nodiscard]] bool AtEnd() const { return Remaining() == 0; }
    [[nodiscard]] virtual const std::uint8_t* CurrentPointer() const = 0;

    void Read(void* destination, std::uint64_t count);
    [[nodiscard]] ByteView ReadView(std::uint64_t count);

    /// An unsigned integer of 0 to 8 bytes, for fields whose width depends on the box. No bytes give 0.
    [[nodiscard]] std::uint64_t ReadBigEndian(int width);

    template <std::unsigned_integral Integer>
    [[nodiscard]] Integer ReadBigEndian()
    {
        return static_cast<Integer>(ReadBigEndian(sizeof(Integer)));
    }

    /// Always four characters: a NUL is one like any other.
    [[nodiscard]] std::string ReadFourCC();

    /// The text before the next NUL, which is consumed too.
    [[nodiscard]] std::string_view ReadCString();
    [[nodiscard]] std::u16string ReadUtf8CString();

    /// Fails unless `count` records of at least `smallest` bytes could still follow. To be asked before
    /// memory is set aside for a count that a document claims.
    void RequireRecords(std::uint64_t count, std::uint64_t smallest) const;

protected:
    using Stream::Stream;

private:
    void RequireInside(bool inside) const final;
};

/// Borrows the bytes that it reads.
class InputBufferStream final : public InputStream {
public:
    explicit InputBufferStream(ByteView bytes) : InputStream(bytes.size()), m_base(bytes.data()) {}

    [[nodiscard]] const std::uint8_t* CurrentPointer() const override { return m_base + Tell(); }

private:
    const std::uint8_t* m_base;
};

} // namespace ZLDLib::IO
