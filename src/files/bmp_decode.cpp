/*
 * Decodes the BMP part of a file into top-down 32-bit B, G, R, 0 pixels. DecodeBmp checks the
 * header, depth, compression and size limits. It then reads the bit-field masks and colour table
 * into a Layout and finds the image bytes. Finally it decodes each row, through DecodeRow for
 * plain and masked data or through expanded palette indices for run-length data. The result is
 * moved into out only on success.
 */
#include "files/drawing_format.h"
#include "files/le_bytes.h"
#include "graphics/dib.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The compression value whose pixels are split by three channel masks.
constexpr std::uint32_t MaskedRows = 3; // BI_BITFIELDS

bool KnownHeaderSize(std::uint32_t size)
{
    // Each accepted size is at least 40 bytes, so the common 40-byte fields are always present.
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// One channel of a bit-field pixel, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // shift is the position of the lowest mask bit and bits is the number of mask bits. A zero
    // mask makes the channel read as 0.
    explicit Channel(std::uint32_t m = 0)
        : mask(m)
        , shift(m ? std::countr_zero(m) : 0)
        , bits(m ? std::popcount(m) : 0)
    {
    }
    std::uint32_t operator()(std::uint32_t pixel) const
    {
        if (bits == 0) return 0;
        const std::uint32_t v = (pixel & mask) >> shift;
        // A channel wider than 8 bits keeps its top 8 bits.
        if (bits >= 8) return v >> (bits - 8);
        const std::uint32_t max = (1u << bits) - 1;
        // Narrower channels are scaled with rounding. With 5 bits, 31 becomes (31*255+15)/31 = 255
        // and 16 becomes 4095/31 = 132.
        return (v * 255 + max / 2) / max;
    }
};

// A pixel as the display holds it in bytes B, G, R, 0.
std::uint32_t Bgr0(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    // Red goes in bits 16 to 23. On this little-endian host the word's bytes are therefore B, G,
    // R, 0.
    return b | (g << 8) | (r << 16);
}

struct Layout {
    int width = 0;
    int height = 0; // rows, always positive
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::array<std::uint32_t, 256> palette {}; // Bgr0 entries; past the table: black
    Channel red, green, blue;
};

// Pixels are stored as one 32-bit word: bytes B, G, R, 0 on a little-endian host.
static_assert(std::endian::native == std::endian::little);

void StorePixel(std::uint8_t* out, std::uint32_t bgr0)
{
    std::memcpy(out, &bgr0, 4);
}

void DecodeRow(const Layout& l, const std::uint8_t* in, std::uint8_t* out)
{
    const auto width = static_cast<std::size_t>(l.width);
    switch (l.bitCount) {
    case 1:
        for (std::size_t x = 0; x < width; ++x)
            StorePixel(out + 4 * x, l.palette[(in[x >> 3] >> (7 - (x & 7))) & 1]);
        return;
    case 4:
        for (std::size_t x = 0; x < width; ++x)
            StorePixel(out + 4 * x, l.palette[(in[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F]);
        return;
    case 8:
        for (std::size_t x = 0; x < width; ++x)
            StorePixel(out + 4 * x, l.palette[in[x]]);
        return;
    case 16:
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t p = Read16(in + 2 * x);
            StorePixel(out + 4 * x, Bgr0(l.red(p), l.green(p), l.blue(p)));
        }
        return;
    case 24: {
        // Four bytes read at a time, the fourth (the next pixel's) masked off;
        // the last pixel goes byte by byte, as the row may end the file.
        std::size_t x = 0;
        for (; x + 1 < width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, in + 3 * x, 4);
            // The file bytes are already B, G, R, so masking the fourth byte gives the display
            // word directly.
            StorePixel(out + 4 * x, pixel & 0x00FFFFFF);
        }
        const std::uint8_t* last = in + 3 * x;
        // When the width is 1 the loop does not run, and only this byte-wise read happens.
        StorePixel(out + 4 * x, Bgr0(last[2], last[1], last[0]));
        return;
    }
    case 32:
        if (l.compression == gfx::Uncompressed) {
            for (std::size_t x = 0; x < width; ++x, in += 4, out += 4) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                // Any fourth byte in the file is dropped and stored as 0.
                out[3] = 0;
            }
            return;
        }
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint32_t p = Read32(in + 4 * x);
            StorePixel(out + 4 * x, Bgr0(l.red(p), l.green(p), l.blue(p)));
        }
        return;
    // Not reached: DepthFitsCompression lets only the depths above through.
    default: return;
    }
}

// Run-length data must be 8-bit or 4-bit to match its kind, and masks are allowed only at 16 or 32
// bits.
bool DepthFitsCompression(int bitCount, std::uint32_t compression)
{
    switch (compression) {
    case gfx::Uncompressed:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24
            || bitCount == 32;
    case gfx::RleEight: return bitCount == 8;
    case gfx::RleFour: return bitCount == 4;
    case MaskedRows: return bitCount == 16 || bitCount == 32;
    default: return false;
    }
}

} // namespace

ReadFault DecodeBmp(const std::uint8_t* file, std::size_t length, std::size_t bmpStart,
    DecodedPicture& out, const DecodeLimits& limits)
{
    // Every offset is checked against the length in 64-bit arithmetic before it is used.
    const auto fits = [&](std::uint64_t start, std::uint64_t count) {
        // Written as a subtraction, so start + count can never overflow.
        return start <= length && count <= length - start;
    };
    // The 14-byte file header plus the 4-byte info size that follows it.
    if (!fits(bmpStart, BmpFileHeaderSize + 4)) return ReadFault::BadPicture;
    const std::uint8_t* fileHeader = file + bmpStart;
    if (!StartsAsBmp(fileHeader, BmpFileHeaderSize)) return ReadFault::BadPicture;
    // The image offset, at byte 10 of the file header.
    const std::uint32_t offBits = Read32(fileHeader + 10);
    const std::size_t infoStart = bmpStart + BmpFileHeaderSize;
    const std::uint32_t infoSize = Read32(file + infoStart);
    // Core (12-byte) headers and unknown ones are refused.
    if (!KnownHeaderSize(infoSize) || !fits(infoStart, infoSize)) return ReadFault::BadPicture;
    const gfx::DibHeader header = gfx::readDibHeader(file + infoStart);

    Layout l;
    l.bitCount = header.bitCount;
    l.compression = header.compression;
    if (!DepthFitsCompression(l.bitCount, l.compression)) return ReadFault::BadPicture;
    const std::int64_t width = header.width;
    // The height is taken in 64-bit arithmetic, so negating the most negative height cannot
    // overflow. A negative height means rows are stored top first.
    const std::int64_t height = std::llabs(static_cast<std::int64_t>(header.height));
    // The product is also 64-bit. A 16384 x 16384 picture has 2^28 pixels, so it passes the side
    // limit but fails the 2^27 pixel limit.
    if (width < 1 || width > limits.maxSide || height < 1 || height > limits.maxSide
        || width * height > limits.maxPixels)
        return ReadFault::BadPicture;
    l.width = static_cast<int>(width);
    l.height = static_cast<int>(height);
    l.topDown = header.height < 0;
    const bool rle = l.compression == gfx::RleEight || l.compression == gfx::RleFour;
    // Run-length pictures are accepted only bottom-up.
    if (rle && l.topDown) return ReadFault::BadPicture;

    std::uint64_t tableStart = infoStart + infoSize;
    if (l.compression == MaskedRows) {
        // A 40-byte header keeps its three masks right after it; larger ones hold them.
        const std::uint64_t masksAt = infoSize == 40 ? tableStart : infoStart + 40;
        if (!fits(masksAt, 12)) return ReadFault::BadPicture;
        l.red = Channel(Read32(file + masksAt));
        l.green = Channel(Read32(file + masksAt + 4));
        l.blue = Channel(Read32(file + masksAt + 8));
        // With a 40-byte header the masks take up 12 bytes, so the colour table starts after them.
        if (infoSize == 40) tableStart += 12;
    } else if (l.bitCount == 16) {
        // 16-bit pixels without masks are read as 5 bits each for red, green and blue.
        l.red = Channel(0x7C00);
        l.green = Channel(0x03E0);
        l.blue = Channel(0x001F);
    }

    std::uint64_t colours = 0;
    if (l.bitCount <= 8)
        colours = header.clrUsed != 0 ? header.clrUsed : (std::uint64_t {1} << l.bitCount);
    // The whole stated table must lie in the file, even though at most 256 entries are read.
    if (!fits(tableStart, colours * 4)) return ReadFault::BadPicture;
    const std::uint64_t usable = std::min<std::uint64_t>(colours, std::uint64_t {1} << 8);
    for (std::uint64_t i = 0; i < usable; ++i) {
        const std::uint8_t* q = file + tableStart + 4 * i;
        l.palette[i] = Bgr0(q[2], q[1], q[0]);
    }

    // The image bytes: where the file header says (counted from the first byte
    // of the whole file), or right after the colour table.
    const std::uint64_t imageStart = offBits != 0 ? offBits : tableStart + colours * 4;
    if (imageStart > length) return ReadFault::BadPicture;
    const std::uint64_t available = length - imageStart;
    const std::uint8_t* image = file + imageStart;
    const std::size_t rowBytes = gfx::dibRowBytes(l.width, l.bitCount);
    std::uint64_t rleLength = 0;
    if (rle) {
        // The stated image size is used when present; otherwise the run-length data may run to the
        // end of the file.
        rleLength = header.sizeImage != 0 ? header.sizeImage : available;
        if (rleLength > available) return ReadFault::BadPicture;
    } else if (static_cast<std::uint64_t>(rowBytes) * l.height > available) {
        return ReadFault::BadPicture;
    }

    DecodedPicture picture;
    picture.width = l.width;
    picture.height = l.height;
    const std::size_t outRow = static_cast<std::size_t>(l.width) * 4;
    std::vector<std::uint8_t> indices; // run-length pictures: bottom-up rows of 8-bit indices
    // A picture too large for the memory there is is refused like a damaged one.
    try {
        // The pixels are not cleared. Each row decoder below writes every byte of its row.
        picture.pixels.resize(outRow * static_cast<std::size_t>(l.height));
        if (rle && !gfx::expandRle(header, image, static_cast<std::size_t>(rleLength), indices))
            return ReadFault::BadPicture;
    } catch (const std::bad_alloc&) {
        return ReadFault::BadPicture;
    }
    if (rle) {
        // Index rows use the padded 8-bit stride. Row 0 is the bottom row, so it lands in the last
        // output row.
        const std::size_t indexRow = gfx::dibRowBytes(l.width, 8);
        for (int r = 0; r < l.height; ++r) {
            const std::uint8_t* row = indices.data() + static_cast<std::size_t>(r) * indexRow;
            std::uint8_t* out
                = picture.pixels.data() + static_cast<std::size_t>(l.height - 1 - r) * outRow;
            for (int x = 0; x < l.width; ++x)
                StorePixel(out + 4 * static_cast<std::size_t>(x), l.palette[row[x]]);
        }
    } else {
        for (int r = 0; r < l.height; ++r) {
            // In a bottom-up file the first stored row goes to the last output row.
            const int y = l.topDown ? r : l.height - 1 - r;
            DecodeRow(l, image + static_cast<std::size_t>(r) * rowBytes,
                picture.pixels.data() + static_cast<std::size_t>(y) * outRow);
        }
    }
    out = std::move(picture);
    return ReadFault::None;
}
