/*
 * Parses drawing and plain BMP files from memory. For a drawing it checks the magic and the marker
 * count, then reads the markers, palette and font from the prefix and hands the bytes after the
 * prefix to DecodeBmp. A plain BMP is decoded from byte 0. ParseThumbnailBytes uses the same
 * checks but only copies the thumbnail, so it needs no more than ThumbnailReadLimit bytes.
 */
#include "files/drawing_format.h"
#include "files/le_bytes.h"

#include <cstring>

namespace {

bool HasMagic(const std::uint8_t* bytes, std::size_t length)
{
    return length >= DrawingMagicSize && std::memcmp(bytes, "PTN", DrawingMagicSize) == 0;
}

// The stored marker count, or -1 when it is outside what the table holds.
int MarkerCountOf(const std::uint8_t* bytes)
{
    // The count is read as signed, so a stored 0xFFFF reads as -1 and is refused.
    const auto count = static_cast<std::int16_t>(Read16(bytes + DrawingMagicSize));
    return count < 0 || count > MaxStoredMarkers ? -1 : count;
}

} // namespace

ReadFault ParseDrawingBytes(const std::uint8_t* bytes, std::size_t length, bool expectDrawing,
    ParsedDrawing& out, const DecodeLimits& limits)
{
    ParsedDrawing parsed;
    std::size_t bmpStart = 0;
    if (expectDrawing) {
        if (!HasMagic(bytes, length)) return ReadFault::NotDrawing;
        // A file with the magic but too short to hold the count is damaged, not a non-drawing.
        if (length < DrawingMagicSize + 2) return ReadFault::BadPicture;
        const int count = MarkerCountOf(bytes);
        // An impossible count means the bytes are not a drawing at all.
        if (count < 0) return ReadFault::NotDrawing;
        bmpStart = PrefixSize(static_cast<std::size_t>(count));
        // Checking the full prefix length here keeps every read below inside the buffer. For
        // example, 11 markers need 2287 bytes.
        if (length < bmpStart) return ReadFault::BadPicture;
        const std::uint8_t* p = bytes + DrawingMagicSize + 2;
        parsed.hasPrefix = true;
        parsed.prefix.markers.resize(static_cast<std::size_t>(count));
        for (StoredMarker& m : parsed.prefix.markers) {
            m.x = static_cast<std::int16_t>(Read16(p));
            m.y = static_cast<std::int16_t>(Read16(p + 2));
            m.number = static_cast<std::int16_t>(Read16(p + 4));
            p += MarkerRecordSize;
        }
        for (std::uint32_t& colour : parsed.prefix.palette) {
            colour = Read32(p);
            p += 4;
        }
        std::memcpy(parsed.prefix.font, p, FontBlockSize);
    }
    // For a plain BMP, bmpStart stays 0 and the file header opens the buffer.
    const ReadFault fault = DecodeBmp(bytes, length, bmpStart, parsed.picture, limits);
    if (fault != ReadFault::None) return fault;
    // out is left untouched on every failure path.
    out = std::move(parsed);
    return ReadFault::None;
}

bool ParseThumbnailBytes(
    const std::uint8_t* bytes, std::size_t length, std::uint8_t (&thumbnail)[ThumbnailBytes])
{
    if (!HasMagic(bytes, length) || length < DrawingMagicSize + 2) return false;
    const int count = MarkerCountOf(bytes);
    if (count < 0 || length < PrefixSize(static_cast<std::size_t>(count))) return false;
    // The thumbnail is the last 2048 bytes of the prefix, starting at byte 239 when there are 11
    // markers.
    const std::size_t at = PrefixSize(static_cast<std::size_t>(count)) - ThumbnailBytes;
    std::memcpy(thumbnail, bytes + at, ThumbnailBytes);
    return true;
}
