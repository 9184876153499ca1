#pragma once

// Checks shared by every reader of DIB headers we did not write ourselves.

#include "graphics/dib.h"

#include <cstddef>

// The largest info header we accept (a version 5 header); the colour table follows it.
inline constexpr std::uint32_t MaxInfoHeaderSize = 124;

// A 1, 4, 8 or 24-bit DIB of sane size with a header we can read: plain rows,
// or bottom-up run-length encoded 8 or 4-bit rows.
bool PlausibleDibHeader(const gfx::DibHeader& header);
// The colour-table entries to use: clrUsed when given (at most the depth allows), else all.
std::size_t DibColourCount(const gfx::DibHeader& header);
