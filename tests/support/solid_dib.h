#pragma once

#include "files/le_bytes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Hand-made 24-bit DIB blocks (header, no colour table, rows) for tests of the
// file format and of the tools that read it; header-only, so tests that do not
// start the program need not link the fixtures.

inline std::size_t Dib24RowBytes(int width)
{
    return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
}

// A width x height block whose every byte of every row is `grey`.
inline std::vector<std::uint8_t> SolidDib(int width, int height, std::uint8_t grey)
{
    const std::size_t row = Dib24RowBytes(width);
    std::vector<std::uint8_t> dib;
    Append32(dib, 40);
    Append32(dib, static_cast<std::uint32_t>(width));
    Append32(dib, static_cast<std::uint32_t>(height));
    Append16(dib, 1);
    Append16(dib, 24);
    Append32(dib, 0);
    Append32(dib, static_cast<std::uint32_t>(row * height));
    for (int i = 0; i < 4; ++i)
        Append32(dib, 0);
    dib.resize(dib.size() + row * height, grey);
    return dib;
}
