#pragma once

#include "zldlib/io/Stream.h"

#include <concepts>
#include <string_view>

namespace ZLDLib::IO {

/// Writes the format's fields into room that was measured beforehand. Running out of it is
/// WriteErrorCodes::INVALID_MEMORY_ACCESS, and a number too large for its field
/// WriteErrorCodes::INVALID_VALUE.
class OutputStream : public Stream {
public:
    virtual void Write(const void* source, std::uint64_t count) = 0;

    /// An unsigned integer of 0 to 8 bytes. A field of no bytes is absent, and takes any value.
    void WriteBigEndian(std::uint64_t value, int width);

    template <std::unsigned_integral Integer>
    void WriteBigEndian(Integer value)
    {
        WriteBigEndian(value, sizeof value);
    }

    void WriteNarrowUInt16(std::uint64_t value) { WriteBigEndian(value, sizeof(std::uint16_t)); }
    void WriteNarrowUInt32(std::uint64_t value) { WriteBigEndian(value, sizeof(std::uint32_t)); }

    void WriteBytes(ByteView bytes) { Write(bytes.data(), bytes.size()); }

    /// The characters alone, without a terminator.
    void WriteString(std::string_view text) { WriteBytes(AsBytes(text)); }

    /// Always four bytes, so that the fields after it stay in place: a shorter code is filled up with NULs,
    /// and a longer one has run out of room.
    void WriteFourCC(std::string_view code);

    void WriteCString(std::string_view text);
    void WriteUtf8CString(std::u16string_view text);

protected:
    using Stream::Stream;

private:
    void RequireInside(bool inside) const final;
};

/// Owns a buffer that starts as zeros and never grows.
class OutputBufferStream final : public OutputStream {
public:
    explicit OutputBufferStream(std::uint64_t length) : OutputStream(length), m_buffer(length) {}

    void Write(const void* source, std::uint64_t count) override;

    [[nodiscard]] const Bytes& GetBuffer() const& { return m_buffer; }
    [[nodiscard]] Bytes GetBuffer() && { return std::move(m_buffer); }

private:
    Bytes m_buffer;
};

} // namespace ZLDLib::IO
