#pragma once

#include "zldlib/io/InputStream.h"

#include <cstddef>
#include <memory>
#include <stdexcept>

#include <zlib.h>

/// The least that decoding an image item can cost: `uncompress` on every row, in parallel, into new memory.
class BareInflate {
public:
    /// Borrows the payload, and finds its rows now so that they are not timed.
    BareInflate(ZLDLib::ByteView payload, std::size_t stride) : m_stride(stride)
    {
        for (ZLDLib::IO::InputBufferStream stream(payload); !stream.AtEnd();)
            m_rows.push_back(stream.ReadView(stream.ReadBigEndian<std::uint64_t>()));
    }

    std::unique_ptr<std::uint8_t[]> operator()() const
    {
        auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(m_stride * m_rows.size());
        int failures = 0;
#pragma omp parallel for schedule(dynamic) reduction(+ : failures)
        for (std::size_t y = 0; y < m_rows.size(); ++y) {
            uLongf length = m_stride;
            failures +=
                uncompress(&pixels[y * m_stride], &length, m_rows[y].data(), m_rows[y].size()) != Z_OK;
        }
        if (failures > 0)
            throw std::runtime_error("a row does not inflate");
        return pixels;
    }

private:
    std::vector<ZLDLib::ByteView> m_rows;
    std::size_t m_stride;
};
