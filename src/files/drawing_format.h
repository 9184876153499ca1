#pragma once

#include "graphics/image.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bytes of a drawing file: a prefix with the markers, palette, label font
// and thumbnail, then an ordinary BMP file. Everything here works on byte
// buffers only, so that hostile files can be tried (and fuzzed) without the
// program around them. Integers are little-endian.

inline constexpr std::size_t DrawingMagicSize = 3; // "PTN", no terminator
inline constexpr std::size_t MarkerRecordSize = 6; // x, y, number
inline constexpr std::size_t PaletteEntries = 16;
inline constexpr std::size_t PaletteBytes = PaletteEntries * 4;
inline constexpr std::size_t FontBlockSize = 104; // face[100], height, weight
inline constexpr int ThumbnailSide = 128;
inline constexpr std::size_t ThumbnailBytes = 2048; // 128 rows of 16 bytes, top row first
// The prefix without its marker records: magic, count, palette, font, thumbnail.
inline constexpr std::size_t FixedPrefixSize
    = DrawingMagicSize + 2 + PaletteBytes + FontBlockSize + ThumbnailBytes;
static_assert(FixedPrefixSize == 2221);
inline constexpr std::size_t BmpFileHeaderSize = 14;

// Whether the bytes begin with a BMP file header's "BM" signature.
inline bool StartsAsBmp(const std::uint8_t* bytes, std::size_t length)
{
    return length >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}
inline constexpr int MaxStoredMarkers = 300;

inline constexpr std::size_t PrefixSize(std::size_t markerCount)
{
    return FixedPrefixSize + MarkerRecordSize * markerCount;
}

struct StoredMarker {
    std::int16_t x;
    std::int16_t y;
    std::int16_t number;
};

// What the prefix of a drawing carries besides its thumbnail.
struct DrawingPrefix {
    std::vector<StoredMarker> markers;
    std::uint32_t palette[PaletteEntries] {}; // 0x00BBGGRR
    std::uint8_t font[FontBlockSize] {}; // the label font record as stored
};

// A picture decoded for the display: width x height pixels, top row first,
// 4 bytes a pixel (B, G, R, 0) without padding. The decoder writes every
// byte, so the pixels are not cleared first.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t, gfx::UninitialisedAllocator<std::uint8_t>> pixels;
};

struct ParsedDrawing {
    bool hasPrefix = false;
    DrawingPrefix prefix;
    DecodedPicture picture;
};

enum class ReadFault {
    None,
    NotDrawing, // a drawing was expected and the prefix is not one
    BadPicture, // the BMP part is missing, damaged or of a kind we do not read
};

// Limits that keep a hostile file from making us allocate without end.
struct DecodeLimits {
    int maxSide = 16384;
    std::int64_t maxPixels = std::int64_t {1} << 27;
};

// Reads a whole drawing (expectDrawing) or plain BMP file. `out` is written
// only when the result is ReadFault::None.
ReadFault ParseDrawingBytes(const std::uint8_t* bytes, std::size_t length, bool expectDrawing,
    ParsedDrawing& out, const DecodeLimits& limits = {});

// The BMP part alone; offsets in its file header count from `fileStart`
// (the first byte of the whole file), the header itself lies at `bmpStart`.
ReadFault DecodeBmp(const std::uint8_t* fileStart, std::size_t fileLength, std::size_t bmpStart,
    DecodedPicture& out, const DecodeLimits& limits);

// The thumbnail of a drawing file from its first bytes; false when they are
// not a drawing (or the count is outside 0..300, or the file ends early).
bool ParseThumbnailBytes(
    const std::uint8_t* bytes, std::size_t length, std::uint8_t (&thumbnail)[ThumbnailBytes]);
// The bytes ParseThumbnailBytes may need at most.
inline constexpr std::size_t ThumbnailReadLimit = PrefixSize(MaxStoredMarkers);

// Where a picture of width x height lands in the 128 x 128 thumbnail: the
// longer side fills it, the shorter is scaled with the 0.49 rounding and centred.
struct ThumbnailPlace {
    int x, y, width, height;
};
ThumbnailPlace ThumbnailRect(int width, int height);

// The prefix bytes of a drawing with this data and thumbnail.
std::vector<std::uint8_t> BuildPrefixBytes(
    const DrawingPrefix& prefix, const std::uint8_t (&thumbnail)[ThumbnailBytes]);
// The 14-byte BMP file header before `dib` (header, colour table, image bytes):
// bfSize counts the BMP only, bfOffBits counts the prefix too.
std::vector<std::uint8_t> BuildFileHeader(
    const std::uint8_t* dib, std::size_t dibLength, std::size_t prefixLength);

// Byte length of the colour table after a BITMAPINFOHEADER (or a core header).
std::size_t ColourTableSize(const std::uint8_t* header);
