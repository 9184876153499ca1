#pragma once

#include "platform/types.h"

// DrawText formats for text that comes from the host rather than from the
// program: file names, which are whole, UTF-8 and of any length.

// A single line too wide for the rectangle loses characters from its middle,
// which an ellipsis replaces.
inline constexpr UINT DT_PATH_ELLIPSIS = 0x4000;
// The text is UTF-8 rather than the program's Latin-1.
inline constexpr UINT DT_UTF8 = 0x00100000;
