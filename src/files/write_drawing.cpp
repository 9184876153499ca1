/*
 * Writes the document to disk. A drawing gets a prefix of markers, palette, label font and
 * thumbnail, followed by a file header and the DIB, all in that order through WriteFileReplacing.
 */
#include "document/document.h"
#include "files/file_io.h"
#include "files/files.h"

#include <cstring>

namespace {

DrawingPrefix DocumentPrefix()
{
    DrawingPrefix prefix;
    for (int i = 0; i < MarkerCount; ++i)
        prefix.markers.push_back({MarkerTable[i].x, MarkerTable[i].y, MarkerTable[i].number});
    for (std::size_t i = 0; i < PaletteEntries; ++i)
        prefix.palette[i] = Palette[i];
    static_assert(sizeof LabelFont == FontBlockSize);
    std::memcpy(prefix.font, &LabelFont, FontBlockSize);
    return prefix;
}

} // namespace

bool WriteDrawingFile(const char* fileName, const DibBlock& dib, bool writePrefix, HBITMAP picture)
{
    if (dib.empty() || !fileName) return false;
    std::vector<std::uint8_t> prefix;
    if (writePrefix) {
        std::uint8_t thumbnail[ThumbnailBytes];
        // The thumbnail's result is ignored, so a failed one is written all white.
        WriteThumbnail(thumbnail, picture);
        prefix = BuildPrefixBytes(DocumentPrefix(), thumbnail);
    }
    // The header is built from the DIB and the prefix's size, which is zero for a plain BMP.
    const std::vector<std::uint8_t> fileHeader
        = BuildFileHeader(dib.data(), dib.size(), prefix.size());
    return WriteFileReplacing(fileName,
        {{prefix.data(), prefix.size()}, {fileHeader.data(), fileHeader.size()},
            {dib.data(), dib.size()}});
}
