/*
 * Reads and writes a property made of a version, flags and a 32-bit value, and refuses a value
 * outside the range that the template arguments give.
 */
#pragma once

#include "zldlib/ZLDException.h"
#include "zldlib/boxes/VersionBox.h"

namespace ZLDLib::Boxes {

/// A property that carries one value of an enumeration, which runs from First to Last as signed numbers.
template <const std::string_view& Type, std::int32_t First, std::int32_t Last>
class EnumeratedBox final : public VersionBox {
public:
    static constexpr std::string_view kType = Type;

    std::uint32_t value = 0;

    EnumeratedBox() : VersionBox(kType) {}

    void Read(IO::InputStream& stream) override
    {
        VersionBox::Read(stream);
        // The version is new here and `value` is still the old one; a callback that throws leaves
        // it so.
        onVersionRead(*this);
        // Signed, so that a stored 0xFFFFFFFF counts as -1, which ADJL accepts; `value` then holds
        // it as 4294967295.
        const auto stored = static_cast<std::int32_t>(stream.ReadBigEndian<std::uint32_t>());
        Require(stored >= First && stored <= Last, ReadErrorCodes::INVALID_ENUM);
        value = stored;
    }

private:
    [[nodiscard]] std::uint64_t PayloadSize() const override
    {
        return VersionBox::PayloadSize() + sizeof value;
    }

    void WritePayload(IO::OutputStream& stream) const override
    {
        VersionBox::WritePayload(stream);
        stream.WriteBigEndian(value);
    }
};

// These are named objects because a reference template argument cannot refer to a string literal.
inline constexpr std::string_view kAdjlType = "adjl";
inline constexpr std::string_view kTxtlType = "txtl";
inline constexpr std::string_view kLfxiType = "lfxi";

using ADJL = EnumeratedBox<kAdjlType, -1, 31>;
using TXTL = EnumeratedBox<kTxtlType, 0, 4>;
using LFXI = EnumeratedBox<kLfxiType, 0, 5>;

} // namespace ZLDLib::Boxes
