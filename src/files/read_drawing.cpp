/*
 * Reads a drawing or BMP file into the document in three stages: the whole file into memory,
 * ParseDrawingBytes into a ParsedDrawing, then CommitDrawing into the document. Every failure
 * before the commit shows its message and returns with the document untouched. InstallPicture
 * swaps in the new bitmaps and deletes the old ones.
 */
#include "canvas/canvas.h"
#include "document/document.h"
#include "files/file_io.h"
#include "files/file_messages.h"
#include "files/file_names.h"
#include "files/files.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* PictureFault = "Error attempting to read DIB";

// The one place where a file that has been read completely becomes the
// document; nothing before it touches the document.
bool CommitDrawing(const ParsedDrawing& parsed)
{
    const DecodedPicture& picture = parsed.picture;
    // Both bitmaps are made from the decoded pixels: no cleared bitmap to copy into.
    HBITMAP display = CreateBitmap(picture.width, picture.height, 1, 32, picture.pixels.data());
    // The clean bitmap is only made when the display one exists; if either fails, the one that was
    // made is deleted and nothing is installed.
    HBITMAP clean = display
        ? CreateBitmap(picture.width, picture.height, 1, 32, picture.pixels.data())
        : nullptr;
    if (!clean) {
        if (display) DeleteObject(display);
        return false;
    }

    InstallPicture(display, clean);

    if (parsed.hasPrefix) {
        const auto& markers = parsed.prefix.markers;
        MarkerCount = static_cast<std::int16_t>(markers.size());
        for (std::size_t i = 0; i < markers.size(); ++i) {
            // Each entry is cleared first, so fields the file does not carry start at zero.
            MarkerTable[i] = {};
            MarkerTable[i].x = markers[i].x;
            MarkerTable[i].y = markers[i].y;
            MarkerTable[i].number = markers[i].number;
        }
        for (std::size_t i = 0; i < PaletteEntries; ++i)
            Palette[i] = parsed.prefix.palette[i];
        static_assert(sizeof LabelFont == FontBlockSize);
        std::memcpy(&LabelFont, parsed.prefix.font, FontBlockSize);
        // The face is forced to end in a terminator, whatever the file held.
        LabelFont.face[sizeof LabelFont.face - 1] = '\0';
    } else {
        MarkerCount = 0;
    }
    // Free fills, reward blocking and zoom start over for every drawing read, with a prefix or
    // without.
    FreeFillCount = 0;
    RewardBlocked = 0;
    ZoomPercent = 100;
    SetViewTitle();
    RebuildLabelFont();
    return true;
}

} // namespace

void InstallPicture(HBITMAP display, HBITMAP clean)
{
    SelectObject(WorkDC, display);
    if (DisplayBitmap) DeleteObject(DisplayBitmap);
    DisplayBitmap = display;
    if (FullSizeBitmap) DeleteObject(FullSizeBitmap);
    FullSizeBitmap = nullptr;
    if (CleanBitmap) DeleteObject(CleanBitmap);
    CleanBitmap = clean;
}

bool ReadDrawingFile(bool expectDrawing)
{
    const std::string name = NameToRead(FileName, expectDrawing);
    if (name.size() >= sizeof FileName) {
        ShowFileError("Can't open file '%s'", name.c_str());
        return false;
    }
    std::memcpy(FileName, name.c_str(), name.size() + 1);

    FileBytes bytes;
    switch (ReadWholeFile(name, bytes)) {
    case FileReadResult::Ok: break;
    case FileReadResult::CannotOpen:
        ShowFileError("Can't open file '%s'", name.c_str());
        return false;
    // Too large and read errors both show the generic picture fault.
    default: ShowFileError(PictureFault); return false;
    }
    ParsedDrawing parsed;
    switch (ParseDrawingBytes(bytes.data(), bytes.size(), expectDrawing, parsed)) {
    case ReadFault::None: break;
    case ReadFault::NotDrawing:
        ShowFileError("File %s is not a PTN file!", name.c_str());
        return false;
    case ReadFault::BadPicture: ShowFileError(PictureFault); return false;
    }
    // The file's bytes are released before the two bitmaps are made.
    bytes = {};
    if (!CommitDrawing(parsed)) {
        ShowFileError(PictureFault);
        return false;
    }
    return true;
}
