#pragma once

#include "zldlib/io/InputStream.h"
#include "zldlib/io/OutputStream.h"

#include <functional>
#include <memory>
#include <string>

namespace ZLDLib::Boxes {

/// A size, a four-character type and a payload. A class of box says how its payload is read, measured and
/// written; the header is handled here and in Container.
class Box {
public:
    using Callback = std::function<void(Box&)>;

    static constexpr std::uint32_t HeaderSize = 8;
    static constexpr std::uint32_t kLargeHeaderSize = 16;

    // Values of the size field that are not sizes.
    static constexpr std::uint32_t kSizeToEnd = 0;
    static constexpr std::uint32_t kSizeIsLarge = 1;

    /// Called by `adjl`, `txtl` and `lfxi` right after their version is read.
    Callback onVersionRead = [](Box&) {};

    /// Called by `ftyp`, `hdlr` and `lein` as the last step of reading. It refuses the box by throwing.
    Callback onRead = [](Box&) {};

    virtual ~Box() = default;

    [[nodiscard]] const std::string& GetType() const { return m_type; }

    /// What the header's size field gets.
    [[nodiscard]] virtual std::uint32_t GetSize() const;

    /// The bytes that Write writes.
    [[nodiscard]] virtual std::uint64_t GetLargeSize() const { return HeaderSize + PayloadSize(); }

    /// The stream covers exactly the payload. Bytes after the last known field are ignored.
    virtual void Read(IO::InputStream& stream) = 0;

    /// Lets a box keep the address of its payload, at which the stream stands, in place of reading it.
    virtual void ReadInPlace(const IO::InputStream& /*stream*/, std::uint64_t /*length*/) {}

    void Write(IO::OutputStream& stream) const;

    void SetOnRead(Callback callback) { onRead = std::move(callback); }

protected:
    explicit Box(std::string_view type) : m_type(type) {}

    [[nodiscard]] virtual std::uint64_t PayloadSize() const = 0;
    virtual void WritePayload(IO::OutputStream& stream) const = 0;

private:
    void WriteHeader(IO::OutputStream& stream) const;

    std::string m_type;
};

using BoxPtr = std::shared_ptr<Box>;

} // namespace ZLDLib::Boxes
