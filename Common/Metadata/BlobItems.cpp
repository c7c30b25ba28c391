/*
 * Items that keep their data in one buffer, an MD_Blob header followed directly by the payload.
 * The constructors fill it through SetBlock, and an item that never got that far has no data.
 */
#include "Common/Metadata/BlobItems.h"

#include "platform/FileContents.h"

#include <algorithm>
#include <new>
#include <stdexcept>

CBlobMetadataItem::CBlobMetadataItem(const MD_Guid& kind, std::span<const std::uint8_t> bytes)
    : CMetadataItem(kind)
{
    SetBlock(bytes);
}

void CBlobMetadataItem::SetBlock(std::span<const std::uint8_t> bytes, std::size_t zeros)
{
    const std::size_t length = bytes.size() + zeros;
    if (length > UINT32_MAX)
        throw std::length_error("too long for a metadata block");

    // Resizing the empty buffer zero-fills it, which supplies the trailing zeros; only the header
    // and the bytes are written afterwards.
    m_block.resize(sizeof(MD_Blob) + length);
    new (m_block.data()) MD_Blob{static_cast<std::uint32_t>(length)};
    std::ranges::copy(bytes, m_block.begin() + sizeof(MD_Blob));
}

CFileMetadataItem::CFileMetadataItem(const MD_Guid& kind, const std::u16string& path)
    : CBlobMetadataItem(kind)
{
    if (const auto contents = Platform::ReadFileContents(path))
        SetBlock(*contents);
}

CStringMetadataItem::CStringMetadataItem(const MD_Guid& kind, std::string_view text) : CBlobMetadataItem(kind)
{
    text = text.substr(0, text.find('\0'));
    // The extra zero is the terminator, so "abc" gives a length of 4.
    SetBlock({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, 1);
}
