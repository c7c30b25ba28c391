#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace ZLDLib {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

[[nodiscard]] inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

[[nodiscard]] inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace ZLDLib

namespace ZLDLib::IO {

inline constexpr int kFourCCSize = 4;

/// The bytes that a text takes in a document, its terminator included.
[[nodiscard]] constexpr std::uint64_t CStringSize(std::string_view text)
{
    return text.size() + 1;
}

enum class SeekOrigin { Begin, End, Current };

/// A position in a fixed number of bytes. Whatever would pass their end throws, and leaves the position as
/// it was.
class Stream {
public:
    virtual ~Stream() = default;

    /// From the end, the offset counts backwards.
    void Seek(std::uint64_t offset, SeekOrigin origin);
    void Skip(std::uint64_t count) { Seek(count, SeekOrigin::Current); }
    [[nodiscard]] std::uint64_t Tell() const { return m_position; }
    [[nodiscard]] std::uint64_t Remaining() const { return m_size - m_position; }

protected:
    explicit Stream(std::uint64_t size) : m_size(size) {}

private:
    /// Throws the error of this kind of stream unless `inside` holds.
    virtual void RequireInside(bool inside) const = 0;

    std::uint64_t m_size;
    std::uint64_t m_position = 0;
};

} // namespace ZLDLib::IO
