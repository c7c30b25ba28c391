/*
 * Writes a box as its header and then its payload, with sizes that come from virtual methods.
 */
#include "zldlib/boxes/Box.h"

#include "zldlib/ZLDException.h"

namespace ZLDLib::Boxes {

std::uint32_t Box::GetSize() const
{
    const std::uint64_t size = GetLargeSize();
    Require(size <= UINT32_MAX, WriteErrorCodes::INVALID_VALUE);
    return static_cast<std::uint32_t>(size);
}

void Box::Write(IO::OutputStream& stream) const
{
    WriteHeader(stream);
    WritePayload(stream);
}

void Box::WriteHeader(IO::OutputStream& stream) const
{
    const std::uint32_t size = GetSize();
    stream.WriteBigEndian(size);
    stream.WriteFourCC(m_type);
    // A plain size is at least 8, so 1 can only announce the 64-bit size after the type.
    if (size == kSizeIsLarge)
        stream.WriteBigEndian(GetLargeSize());
}

} // namespace ZLDLib::Boxes
