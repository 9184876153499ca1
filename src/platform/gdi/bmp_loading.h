#pragma once

#include "platform/types.h"

#include <cstddef>
#include <cstdint>

// A bitmap from the bytes of a BMP file, or null when they are not a BMP we
// read. A 1-bit BMP whose two colours are black and white becomes a monochrome
// bitmap (masks rely on that); every other depth becomes a colour bitmap.
HBITMAP BitmapFromBmpBytes(const std::uint8_t* data, std::size_t size);
