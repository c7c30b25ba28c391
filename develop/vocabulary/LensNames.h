#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The names of lenses, by the number under which each camera maker identifies them. A key may have several
// rows and a name several keys. The names are exact, stray blanks included. The Pentax and Nikon tables each
// hold one row out of the order of the keys, so neither can be searched by halving.

template <class Key>
struct LensNameEntry {
    Key key;
    std::u16string_view name;
};

template <class Key, std::size_t Rows>
using LensNameTable = std::array<LensNameEntry<Key>, Rows>;

/// The series is the key's high byte, and the number within the series its low byte.
extern const LensNameTable<std::uint16_t, 281> PentaxLensNames;

/// Minolta and Sony.
extern const LensNameTable<std::uint16_t, 502> MinoltaLensNames;

extern const LensNameTable<std::uint16_t, 18> SamsungLensNames;

/// The key is the lens's eight identifying bytes, the first one most significant.
extern const LensNameTable<std::uint64_t, 513> NikonLensNames;

extern const LensNameTable<std::uint16_t, 334> CanonLensNames;
