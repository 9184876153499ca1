#include "files/bmp_decode.h"

void DecodeRle(const std::uint8_t* data, std::size_t length, int bitCount, int width, int height,
    std::uint8_t* indices)
{
    // Positions are 64-bit: hostile runs and deltas may push them far past
    // the picture, where they are ignored.
    std::int64_t x = 0;
    std::int64_t y = 0; // counted from the bottom row
    const bool nibbles = bitCount == 4;
    auto put = [&](std::uint8_t index) {
        if (x < width && y < height)
            indices[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width)
                + static_cast<std::size_t>(x)]
                = index;
        ++x;
    };
    std::size_t p = 0;
    while (p + 2 <= length && y < height) {
        const std::uint8_t count = data[p];
        const std::uint8_t value = data[p + 1];
        p += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(nibbles ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F)
                            : value);
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of picture
            return;
        case 2: // delta
            if (p + 2 > length) return;
            x += data[p];
            y += data[p + 1];
            p += 2;
            break;
        default: { // absolute run of `value` pixels, padded to 16 bits
            const std::size_t bytes = nibbles ? (value + 1u) / 2 : value;
            if (p + bytes > length) return;
            for (int i = 0; i < value; ++i) {
                const std::uint8_t byte = data[p + (nibbles ? i / 2 : i)];
                put(nibbles ? static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F)
                            : byte);
            }
            p += bytes + (bytes & 1);
            break;
        }
        }
    }
}
