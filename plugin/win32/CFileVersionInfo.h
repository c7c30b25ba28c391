#pragma once

#include <array>

#include <windows.h>

/// What a module's version resource says.
class CFileVersionInfo {
public:
    explicit CFileVersionInfo(HMODULE module);

    /// The four numbers, the most significant first. All are 0 when the resource cannot be read.
    [[nodiscard]] std::array<int, 4> GetProductVersion() const;

private:
    VS_FIXEDFILEINFO m_fixed = {};
};
