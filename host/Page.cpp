/*
 * Saves a decoded page as a BMP file. The constructor copies the header out of the block, and
 * offsets and sizes are derived from that copy. An uncompressed page is written unchanged behind a
 * file header, while any other is read as 16-bit samples and narrowed row by row.
 */
#include "host/Page.h"

#include <cstring>
#include <stdexcept>

namespace Host {
namespace {

constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kGrey16 = 1000;
constexpr std::size_t kFileHeaderSize = 14;

template <class Value>
void Write(std::ostream& file, const Value* values, std::size_t count)
{
    file.write(reinterpret_cast<const char*>(values), static_cast<std::streamsize>(count * sizeof(Value)));
}

} // namespace

Page::Page(HostMemory bitmap) : m_block(bitmap)
{
    std::memcpy(&m_header, m_block.Data(), sizeof m_header);
}

std::span<const std::uint8_t> Page::Bytes() const
{
    return {m_block.Data(), m_header.TotalSize()};
}

void Page::WriteBmp(std::ostream& file) const
{
    if (m_header.compression != kUncompressed) {
        WriteNarrowed(file);
        return;
    }
    WriteFileHeader(file, m_header);
    Write(file, Bytes().data(), Bytes().size());
}

void Page::WriteFileHeader(std::ostream& file, const Header& header)
{
    if (kFileHeaderSize + header.TotalSize() > UINT32_MAX)
        throw std::runtime_error("the page is too large for a BMP file");
    // With the two letters these make up the 14 bytes: the file's size, a zero, and where the rows
    // start.
    const std::uint32_t fields[] = {static_cast<std::uint32_t>(kFileHeaderSize + header.TotalSize()), 0,
                                    static_cast<std::uint32_t>(kFileHeaderSize + header.RowsOffset())};
    file << "BM";
    Write(file, fields, std::size(fields));
}

void Page::WriteNarrowed(std::ostream& file) const
{
    Header narrow = m_header;
    narrow.bitCount = 24;
    narrow.compression = kUncompressed;
    WriteFileHeader(file, narrow);
    Write(file, &narrow, 1);

    const bool grey = m_header.compression == kGrey16;
    // Includes the padding, which stays zero: a width of 3 has 9 bytes of colour in a row of 12.
    std::vector<std::uint8_t> row(narrow.Stride());
    for (int y = 0; y < m_header.height; ++y) {
        const std::uint8_t* highBytes = m_block.Data() + m_header.RowsOffset() + y * m_header.Stride() + 1;
        for (std::size_t x = 0; x < static_cast<std::size_t>(m_header.width); ++x) {
            // Grey repeats its one sample. Colour reverses the first three of four: at x = 1,
            // channel 0 reads byte 12 and channel 2 byte 8.
            for (std::size_t channel = 0; channel < 3; ++channel)
                row[3 * x + channel] = highBytes[2 * (grey ? x : 4 * x + 2 - channel)];
        }
        Write(file, row.data(), row.size());
    }
}

} // namespace Host
