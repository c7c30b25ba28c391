/*
 * Fetches the document from the host on demand, through the 64-bit callback in that mode and the
 * 32-bit one otherwise. The count of available bytes is kept between calls, so a complete document
 * is not requested again.
 */
#include "plugin/DecodeImg.h"

DecodeImg::DecodeImg(const OpenImageParams& params, const OpenImageParams64* extension)
    : m_params(params),
      m_extension(extension ? *extension : OpenImageParams64{}),
      m_totalSize(extension ? extension->totalSize : params.totalSize)
{
}

std::optional<std::span<const std::uint8_t>> DecodeImg::ReadDocument()
{
    if (m_available < m_totalSize)
        AskHostForDocument();
    if (m_available < m_totalSize || !m_params.buffer)
        return std::nullopt;
    return std::span(static_cast<const std::uint8_t*>(m_params.buffer), m_totalSize);
}

void DecodeImg::AskHostForDocument()
{
    if (m_extension.mode64) {
        if (m_extension.readMore)
            m_extension.readMore(m_params.context, &m_extension.mode64, m_totalSize, &m_available);
    } else if (m_params.readMore) {
        // The 32-bit callback needs a count of its own width to write to.
        auto available = static_cast<std::uint32_t>(m_available);
        m_params.readMore(m_params.context, static_cast<std::uint32_t>(m_totalSize), &available);
        m_available = available;
    }
}
