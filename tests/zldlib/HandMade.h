#pragma once

// A reader and a writer can share a mistake, so these tests spell their bytes out without the library's help.
// The bytes are kept in strings, which join with +.

#include "zldlib/ZLDException.h"
#include "zldlib/io/Stream.h"

#include <string>

/// Pairs of hexadecimal digits and 'quoted text'. Blanks between them are for the eye.
inline std::string Hex(std::string_view spelling)
{
    std::string bytes;
    for (std::size_t i = 0; i < spelling.size(); ++i) {
        if (spelling[i] == '\'') {
            while (spelling.at(++i) != '\'')
                bytes += spelling[i];
        } else if (spelling[i] != ' ') {
            bytes += static_cast<char>(std::stoi(std::string(spelling.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

inline std::string BigEndian(std::uint64_t value, int width)
{
    std::string bytes;
    while (width-- > 0)
        bytes += static_cast<char>(value >> 8 * width);
    return bytes;
}

/// A box whose payload is the spelled fields followed by more bytes.
inline std::string Boxed(const std::string& type, std::string_view fields, const std::string& more = {})
{
    const std::string payload = Hex(fields) + more;
    return BigEndian(8 + payload.size(), 4) + type + payload;
}

/// In memory of exactly their size, so that the address sanitizer sees a read of even one byte more.
inline ZLDLib::Bytes Exactly(std::string_view bytes)
{
    return {bytes.begin(), bytes.end()};
}

/// The name of the code that the work throws; empty when it throws none.
std::string ErrorOf(const auto& work)
{
    try {
        (void)work();
    } catch (const ZLDLib::ZLDException& error) {
        return error.GetCodeName();
    }
    return {};
}

inline constexpr const char* kOutOfBytes = "INVALID_MEMORY_ACCES";
