#pragma once

#include "platform/MappedFile.h"

#include <cstdint>
#include <string>

/// A temporary file that backs pixel memory. It is mapped on first use and deleted with this object.
class CMappedTempFile {
public:
    /// Takes over an existing file that is to hold at least `size` bytes.
    CMappedTempFile(std::u16string path, std::size_t size);
    CMappedTempFile(CMappedTempFile&& other) noexcept;
    CMappedTempFile& operator=(CMappedTempFile other) noexcept;
    ~CMappedTempFile();

    /// Maps the file unless it is mapped. Null when that fails or the file is too short.
    std::uint8_t* Map();

    /// Unmaps the file without deleting it.
    void Close() { m_view.reset(); }

    /// Null while the file is not mapped.
    [[nodiscard]] std::uint8_t* GetView() const { return m_view.get(); }

private:
    std::u16string m_path;
    std::size_t m_size;
    Platform::FileView m_view;
};
