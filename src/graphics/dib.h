#pragma once

#include "graphics/image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Device-independent bitmaps: a 40-byte BITMAPINFOHEADER, an RGBQUAD colour
// table and bottom-up rows padded to 4 bytes, all little-endian.
namespace gfx {

inline constexpr std::size_t InfoHeaderSize = 40;
inline constexpr std::size_t CoreHeaderSize = 12;
inline constexpr std::size_t FileHeaderSize = 14;

struct DibHeader {
    std::uint32_t size = InfoHeaderSize;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

// Reads or writes the 40-byte form at p (little-endian).
DibHeader readDibHeader(const std::uint8_t* p);
void writeDibHeader(const DibHeader& h, std::uint8_t* p);

// Byte length of the colour table after the header at p: a 12-byte core
// header counts 3 bytes an entry by its bit count (1, 4, 8; else none); the
// 40-byte form uses clrUsed when nonzero, else 2, 16 or 256 entries for 1, 4
// and 8 bits per pixel and none otherwise, 4 bytes an entry. Reads 40 bytes
// at most; a damaged clrUsed gives a huge size, so check it against the file.
std::size_t colourTableSize(const std::uint8_t* header);

// Bytes in one 4-byte-padded row.
std::size_t dibRowBytes(int width, int bitCount);

// Compression values of the header: plain rows, and the run-length encodings
// of 8-bit and 4-bit pictures.
inline constexpr std::uint32_t Uncompressed = 0;
inline constexpr std::uint32_t RleEight = 1;
inline constexpr std::uint32_t RleFour = 2;

// Converts DIB rows (1, 4, 8, 24 or 32 bits per pixel, bottom-up; a negative height
// means top-down; 8 and 4-bit pictures may be run-length encoded, then bottom-up
// only) into a colour image. colourTable holds `colours` RGBQUADs (B, G, R, 0).
// Indices past the table read as black. Returns false, leaving `out` alone, when
// the depth or compression is not handled, the width or height is not positive,
// the picture exceeds 2^28 pixels, or `bits` holds fewer than plain rows need;
// bytes past the rows are ignored. Encoded data never reads past bitsLength;
// pixels it does not set are colour 0.
bool dibToImage(const DibHeader& header, const std::uint8_t* colourTable, std::size_t colours,
    const std::uint8_t* bits, std::size_t bitsLength, Image& out);

// Expands run-length encoded data (RleEight or RleFour) into bottom-up 8-bit
// index rows, dibRowBytes(width, 8) bytes each. False for another compression
// or depth, a top-down or empty picture.
bool expandRle(const DibHeader& header, const std::uint8_t* bits, std::size_t length,
    std::vector<std::uint8_t>& rows);
// Writes `image` as 24-bit bottom-up rows (B, G, R per pixel), no colour table:
// dibRowBytes(width, 24) * height bytes at out. A monochrome image writes its
// white and black as such.
void imageToDib24(const Image& image, std::uint8_t* out);

} // namespace gfx
