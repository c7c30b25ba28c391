/*
 * Owns a temporary file, maps it on demand and removes it at the end; an empty path means there is
 * no file to remove.
 */
#include "Common/PImage/core/CMappedTempFile.h"

#include <utility>

CMappedTempFile::CMappedTempFile(std::u16string path, std::size_t size)
    : m_path(std::move(path)), m_size(size)
{
}

// The path is exchanged for an empty one so that the source's destructor does not delete the file.
CMappedTempFile::CMappedTempFile(CMappedTempFile&& other) noexcept
    : m_path(std::exchange(other.m_path, {})), m_size(other.m_size), m_view(std::move(other.m_view))
{
}

CMappedTempFile& CMappedTempFile::operator=(CMappedTempFile other) noexcept
{
    // The parameter leaves with the old file and deletes it on return.
    std::swap(m_path, other.m_path);
    std::swap(m_size, other.m_size);
    std::swap(m_view, other.m_view);
    return *this;
}

CMappedTempFile::~CMappedTempFile()
{
    // Unmapping comes first, because some systems refuse to delete a mapped file.
    Close();
    if (!m_path.empty())
        Platform::RemoveFile(m_path);
}

std::uint8_t* CMappedTempFile::Map()
{
    if (!m_view)
        m_view = Platform::MapFile(m_path);
    if (m_view.get_deleter().size < m_size)
        Close();
    return GetView();
}
