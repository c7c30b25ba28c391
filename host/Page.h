#pragma once

#include "host/System.h"

#include <ostream>
#include <span>

namespace Host {

/// Owns a page that the module has decoded.
class Page {
public:
    explicit Page(HostMemory bitmap);

    /// Header, palette and rows, as the module packed them.
    [[nodiscard]] std::span<const std::uint8_t> Bytes() const;

    /// Writes a BMP file that any viewer opens, so 16-bit samples become 24-bit colour.
    void WriteBmp(std::ostream& file) const;

private:
    struct Header {
        std::uint32_t size;
        std::int32_t width, height;
        std::uint16_t planes, bitCount;
        std::uint32_t compression, imageSize;
        std::int32_t xResolution, yResolution;
        std::uint32_t coloursUsed, coloursImportant;

        [[nodiscard]] std::size_t Stride() const
        {
            return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
        }
        [[nodiscard]] std::size_t RowsOffset() const { return size + std::size_t{4} * coloursUsed; }
        [[nodiscard]] std::size_t TotalSize() const { return RowsOffset() + Stride() * height; }
    };

    static void WriteFileHeader(std::ostream& file, const Header& header);
    void WriteNarrowed(std::ostream& file) const;

    GlobalBlock m_block;
    Header m_header = {};
};

} // namespace Host
