#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

struct FileViewDeleter {
    std::size_t size = 0;
    void operator()(std::uint8_t* view) const noexcept;
};

/// A writable view of a whole file, which stays open for as long as the view lives.
using FileView = std::unique_ptr<std::uint8_t[], FileViewDeleter>;

/// Null when the file is missing, empty or cannot be mapped.
[[nodiscard]] FileView MapFile(const std::u16string& path) noexcept;

/// Deletes a file if it can.
void RemoveFile(const std::u16string& path) noexcept;

} // namespace Platform
