/*
 * Converts between device-independent bitmap bytes and Image. Little-endian helpers read and write
 * the 40-byte header field by field, and colourTableSize and dibRowBytes give the lengths a caller
 * needs to locate the table and the rows. dibToImage checks the header and hands run-length data
 * to expandRle. It then re-enters itself with plain 8-bit rows before decoding each row into a
 * Colour32 image. imageToDib24 goes the other way, always bottom-up and 24-bit.
 */
#include "graphics/dib.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace gfx {
namespace {

std::uint16_t read16(const std::uint8_t* p)
{
    // The bytes promote to int before shifting, so p[1] << 8 keeps its high bits.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t read32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
        | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void write16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void write32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Larger pictures than this are refused as damaged rather than allocated.
constexpr std::int64_t MaxPixels = std::int64_t {1} << 28;

// Only paletted depths get a default table; 24-bit and 32-bit pixels carry their colours directly.
std::size_t defaultEntries(unsigned bitCount)
{
    switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

// Each entry is 4 bytes, stored blue, green, red, then one unused byte.
Colour tableColour(const std::uint8_t* table, std::size_t colours, unsigned index)
{
    if (index >= colours) return Black;
    const std::uint8_t* q = table + 4 * static_cast<std::size_t>(index);
    return rgb(q[2], q[1], q[0]);
}

// Packed depths put the leftmost pixel in the high bits: at 1 bit, x 10 reads byte 1 shifted right
// by 5, and at 4 bits, an even x takes the high nibble. 24-bit and 32-bit pixels are stored blue
// first, and the fourth byte of a 32-bit pixel is dropped. Other depths write nothing.
void decodeRow(const std::uint8_t* bits, int bitCount, int width, const std::uint8_t* table,
    std::size_t colours, Colour* out)
{
    switch (bitCount) {
    case 1:
        for (int x = 0; x < width; ++x)
            out[x] = tableColour(table, colours, (bits[x >> 3] >> (7 - (x & 7))) & 1);
        return;
    case 4:
        for (int x = 0; x < width; ++x)
            out[x] = tableColour(table, colours, (bits[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F);
        return;
    case 8:
        for (int x = 0; x < width; ++x)
            out[x] = tableColour(table, colours, bits[x]);
        return;
    case 24:
        for (int x = 0; x < width; ++x, bits += 3)
            out[x] = rgb(bits[2], bits[1], bits[0]);
        return;
    case 32:
        for (int x = 0; x < width; ++x, bits += 4)
            out[x] = rgb(bits[2], bits[1], bits[0]);
        return;
    default: return;
    }
}

} // namespace

DibHeader readDibHeader(const std::uint8_t* p)
{
    DibHeader h;
    h.size = read32(p);
    // Width and height are read as signed, so a negative height, meaning top-down rows, survives.
    h.width = static_cast<std::int32_t>(read32(p + 4));
    h.height = static_cast<std::int32_t>(read32(p + 8));
    h.planes = read16(p + 12);
    h.bitCount = read16(p + 14);
    h.compression = read32(p + 16);
    h.sizeImage = read32(p + 20);
    h.xPelsPerMeter = static_cast<std::int32_t>(read32(p + 24));
    h.yPelsPerMeter = static_cast<std::int32_t>(read32(p + 28));
    h.clrUsed = read32(p + 32);
    h.clrImportant = read32(p + 36);
    return h;
}

void writeDibHeader(const DibHeader& h, std::uint8_t* p)
{
    write32(p, h.size);
    write32(p + 4, static_cast<std::uint32_t>(h.width));
    write32(p + 8, static_cast<std::uint32_t>(h.height));
    write16(p + 12, h.planes);
    write16(p + 14, h.bitCount);
    write32(p + 16, h.compression);
    write32(p + 20, h.sizeImage);
    write32(p + 24, static_cast<std::uint32_t>(h.xPelsPerMeter));
    write32(p + 28, static_cast<std::uint32_t>(h.yPelsPerMeter));
    write32(p + 32, h.clrUsed);
    write32(p + 36, h.clrImportant);
}

std::size_t colourTableSize(const std::uint8_t* header)
{
    // The 12-byte core header has 16-bit width and height fields, which puts its bit count at
    // offset 10 instead of 14.
    if (read32(header) == CoreHeaderSize) return defaultEntries(read16(header + 10)) * 3;
    const std::uint32_t used = read32(header + 32);
    const std::size_t entries = used != 0 ? used : defaultEntries(read16(header + 14));
    return entries * 4;
}

std::size_t dibRowBytes(int width, int bitCount)
{
    if (width <= 0 || bitCount <= 0) return 0;
    const auto bitsPerRow
        = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount);
    // Rounds up to whole 32-bit words in 64-bit arithmetic: width 5 at 24 bits is 120 bits, which
    // is 4 words or 16 bytes.
    return static_cast<std::size_t>((bitsPerRow + 31) / 32 * 4);
}

bool dibToImage(const DibHeader& header, const std::uint8_t* colourTable, std::size_t colours,
    const std::uint8_t* bits, std::size_t bitsLength, Image& out)
{
    const int bitCount = header.bitCount;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32)
        return false;
    const std::int64_t width = header.width;
    const std::int64_t height = std::llabs(static_cast<std::int64_t>(header.height));
    // Width times height is taken in 64 bits, so sizes near the int limits cannot wrap before the
    // pixel cap is checked.
    if (width <= 0 || height <= 0 || width * height > MaxPixels) return false;
    if (header.compression == RleEight || header.compression == RleFour) {
        std::vector<std::uint8_t> rows;
        // The expanded data is plain bottom-up 8-bit index rows, so the header is rewritten to
        // match and the second call decodes it. That call cannot recurse again, because
        // compression is then Uncompressed.
        if (!expandRle(header, bits, bitsLength, rows)) return false;
        DibHeader plain = header;
        plain.compression = Uncompressed;
        plain.bitCount = 8;
        return dibToImage(plain, colourTable, colours, rows.data(), rows.size(), out);
    }
    // Other compressed rows would decode as noise; only plain rows are understood.
    if (header.compression != Uncompressed) return false;
    if (bits == nullptr || (colours != 0 && colourTable == nullptr)) return false;
    const std::size_t rowBytes = dibRowBytes(static_cast<int>(width), bitCount);
    // Dividing avoids overflowing rowBytes times height; rowBytes is nonzero here because width
    // and depth are positive.
    if (bitsLength / rowBytes < static_cast<std::uint64_t>(height)) return false;

    const bool topDown = header.height < 0;
    Image image(static_cast<int>(width), static_cast<int>(height), Format::Colour32);
    for (int r = 0; r < image.height(); ++r) {
        // Stored row r lands on image row height - 1 - r, unless the height was negative.
        const int y = topDown ? r : image.height() - 1 - r;
        decodeRow(bits + static_cast<std::size_t>(r) * rowBytes, bitCount, image.width(),
            colourTable, colours, image.colourRow(y));
    }
    // out changes only here, so any failure above leaves it as it was.
    out = std::move(image);
    return true;
}

void imageToDib24(const Image& image, std::uint8_t* out)
{
    const std::size_t rowBytes = dibRowBytes(image.width(), 24);
    for (int r = 0; r < image.height(); ++r) {
        const int y = image.height() - 1 - r;
        std::uint8_t* p = out + static_cast<std::size_t>(r) * rowBytes;
        std::uint8_t* const rowEnd = p + rowBytes;
        // Monochrome images have no colour rows, so their pixels are read one by one.
        const Colour* colourRow = image.isMono() ? nullptr : image.colourRow(y);
        for (int x = 0; x < image.width(); ++x) {
            const Colour c = colourRow ? colourRow[x] : image.pixel(x, y);
            *p++ = static_cast<std::uint8_t>(blueOf(c));
            *p++ = static_cast<std::uint8_t>(greenOf(c));
            *p++ = static_cast<std::uint8_t>(redOf(c));
        }
        // Padding bytes are zeroed: width 5 writes 15 bytes of pixels and one zero byte.
        while (p < rowEnd)
            *p++ = 0;
    }
}

} // namespace gfx
