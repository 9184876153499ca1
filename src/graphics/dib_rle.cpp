#include "graphics/dib.h"

#include <algorithm>

namespace gfx {

// Both encodings work in byte pairs: a count and a value, or 0 and an escape.
// Every read is checked against the length; data that ends early ends the
// picture there, and pixels past a row's end or the last row are dropped.
bool expandRle(const DibHeader& header, const std::uint8_t* bits, std::size_t length,
    std::vector<std::uint8_t>& rows)
{
    const bool four = header.compression == RleFour;
    if (!(four ? header.bitCount == 4 : header.compression == RleEight && header.bitCount == 8))
        return false;
    // Compressed pictures are always stored bottom-up.
    if (header.width <= 0 || header.height <= 0 || bits == nullptr) return false;
    const int width = header.width;
    const int height = header.height;
    const std::size_t rowBytes = dibRowBytes(width, 8);
    rows.assign(rowBytes * static_cast<std::size_t>(height), 0);

    int x = 0;
    int y = 0;
    auto put = [&](std::uint8_t index) {
        if (x >= width) return;
        rows[static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x)] = index;
        ++x;
    };
    // Pixel k of a run: RLE4 packs two indices a byte, the high nibble first.
    auto indexOf = [four](const std::uint8_t* run, int k) -> std::uint8_t {
        if (!four) return run[k];
        const std::uint8_t pair = run[k / 2];
        return k % 2 == 0 ? static_cast<std::uint8_t>(pair >> 4) : pair & 0x0F;
    };

    std::size_t i = 0;
    while (y < height && i + 2 <= length) {
        const int count = bits[i];
        const std::uint8_t value = bits[i + 1];
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                put(four ? indexOf(&value, k % 2) : value);
            continue;
        }
        switch (value) {
        case 0: // end of a row
            x = 0;
            ++y;
            break;
        case 1: return true; // end of the picture
        case 2: // move right and up
            if (i + 2 > length) return true;
            x = std::min(width, x + bits[i]);
            y += bits[i + 1];
            i += 2;
            break;
        default: { // `value` pixels written out, padded to a 16-bit boundary
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            if (i + bytes > length) return true;
            for (int k = 0; k < value; ++k)
                put(indexOf(bits + i, k));
            i += bytes + (bytes & 1);
            break;
        }
        }
    }
    return true;
}

} // namespace gfx
