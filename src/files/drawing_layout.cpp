/*
 * Lays out drawing files for writing. It places the picture in the thumbnail, serialises the
 * prefix of markers, palette, font and thumbnail, and builds the BMP file header whose image
 * offset counts the prefix.
 */
#include "files/drawing_format.h"
#include "files/le_bytes.h"
#include "graphics/dib.h"

#include <cstring>

ThumbnailPlace ThumbnailRect(int width, int height)
{
    ThumbnailPlace place {0, 0, ThumbnailSide, ThumbnailSide};
    // A picture with no area gets the whole thumbnail square.
    if (width <= 0 || height <= 0) return place;
    // The rounding addend is 0.49 in single precision, not 0.5: a shorter side
    // of exactly n.5 thumbnail pixels rounds down, as in drawings already made.
    const float addend = 0.49F;
    const double scale = 0.0078125; // 1/128
    // For example, a 300 x 200 picture gives 200/2.34375 = 85.33, plus 0.49 is 85.82, which
    // truncates to 85. The picture is then centred at y = (128-85)/2 = 21. A square picture takes
    // the else branch and fills all 128 pixels.
    if (width > height) {
        place.height = static_cast<int>(height / (width * scale) + addend);
        place.y = (ThumbnailSide - place.height) / 2;
    } else {
        place.width = static_cast<int>(width / (height * scale) + addend);
        place.x = (ThumbnailSide - place.width) / 2;
    }
    return place;
}

std::vector<std::uint8_t> BuildPrefixBytes(
    const DrawingPrefix& prefix, const std::uint8_t (&thumbnail)[ThumbnailBytes])
{
    std::vector<std::uint8_t> out;
    out.reserve(PrefixSize(prefix.markers.size()));
    for (char c : {'P', 'T', 'N'})
        out.push_back(static_cast<std::uint8_t>(c));
    // The count is written as 16 bits; the reader accepts only 0 to 300.
    Append16(out, static_cast<std::uint16_t>(prefix.markers.size()));
    for (const StoredMarker& m : prefix.markers) {
        Append16(out, static_cast<std::uint16_t>(m.x));
        Append16(out, static_cast<std::uint16_t>(m.y));
        Append16(out, static_cast<std::uint16_t>(m.number));
    }
    for (std::uint32_t colour : prefix.palette)
        Append32(out, colour);
    out.insert(out.end(), prefix.font, prefix.font + FontBlockSize);
    out.insert(out.end(), thumbnail, thumbnail + ThumbnailBytes);
    return out;
}

std::vector<std::uint8_t> BuildFileHeader(
    const std::uint8_t* dib, std::size_t dibLength, std::size_t prefixLength)
{
    // Read32(dib) is the DIB header's own size. For 11 markers (prefix 2287), a 40-byte header and
    // a 1024-byte table, this gives 14+2287+40+1024 = 3365.
    const std::size_t offBits
        = BmpFileHeaderSize + prefixLength + Read32(dib) + ColourTableSize(dib);
    std::vector<std::uint8_t> out;
    Append16(out, 0x4D42); // "BM"
    // bfSize leaves out the prefix, as the declaration says.
    Append32(out, static_cast<std::uint32_t>(dibLength + BmpFileHeaderSize));
    Append32(out, 0); // both reserved words
    Append32(out, static_cast<std::uint32_t>(offBits));
    return out;
}

std::size_t ColourTableSize(const std::uint8_t* header)
{
    return gfx::colourTableSize(header);
}
