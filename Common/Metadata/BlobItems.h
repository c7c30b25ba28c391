#pragma once

#include "Common/Metadata/CMetadataItem.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// An item whose data is an MD_Blob with a copy of some bytes, fewer than 4 GiB.
class CBlobMetadataItem : public CMetadataItem {
public:
    CBlobMetadataItem(const MD_Guid& kind, std::span<const std::uint8_t> bytes);

    const void* GetData() const final { return m_block.empty() ? nullptr : m_block.data(); }

protected:
    explicit CBlobMetadataItem(const MD_Guid& kind) : CMetadataItem(kind) {}

    /// Makes the block of the bytes followed by `zeros` zero bytes.
    void SetBlock(std::span<const std::uint8_t> bytes, std::size_t zeros = 0);

private:
    std::vector<std::uint8_t> m_block;
};

/// The contents of a file. It has no block when the file cannot be opened or is too large for one.
class CFileMetadataItem final : public CBlobMetadataItem {
public:
    CFileMetadataItem(const MD_Guid& kind, const std::u16string& path);
};

/// A text, up to its first NUL if it has one. The block ends in a NUL, which its length counts.
class CStringMetadataItem final : public CBlobMetadataItem {
public:
    CStringMetadataItem(const MD_Guid& kind, std::string_view text);
};
