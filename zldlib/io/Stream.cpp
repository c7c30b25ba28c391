/*
 * Moves the position within a fixed size, checking each target before storing it.
 */
#include "zldlib/io/Stream.h"

namespace ZLDLib::IO {

void Stream::Seek(std::uint64_t offset, SeekOrigin origin)
{
    switch (origin) {
    case SeekOrigin::Begin:
        RequireInside(offset <= m_size);
        m_position = offset;
        break;
    case SeekOrigin::End:
        RequireInside(offset <= m_size);
        m_position = m_size - offset;
        break;
    case SeekOrigin::Current:
        // Compared with the remainder, since m_position + offset could wrap around and seem to
        // fit.
        RequireInside(offset <= Remaining());
        m_position += offset;
        break;
    }
}

} // namespace ZLDLib::IO
