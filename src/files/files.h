#pragma once

#include "files/drawing_format.h"
#include "graphics/image.h"
#include "platform/win16.h"

#include <cstdint>
#include <vector>

// Drawing files in the program: reading one into the document, writing the
// document, thumbnails, and the Open, Save and Save As flows with their dialogs.

// Reads the file named by FileName (".ptn" or ".bmp" appended when it has no
// extension) into the document. A failure shows its message and changes
// nothing but that appended extension.
bool ReadDrawingFile(bool expectDrawing);
// Makes a newly read picture the document's: `display` (selected into WorkDC)
// and `clean` replace DisplayBitmap and CleanBitmap, FullSizeBitmap goes.
void InstallPicture(HBITMAP display, HBITMAP clean);
// Reads the picture named by FileName (PNG, JPEG, SVG, ...) as clean line art
// into the document, which becomes an untitled drawing at 100 % without
// markers. A failure shows its message and changes nothing.
bool ReadPictureFile();

// A device-independent bitmap in one block: 40-byte header, colour table, image bytes.
// Filled in full by its producer, so it is not cleared when it grows.
using DibBlock = std::vector<std::uint8_t, gfx::UninitialisedAllocator<std::uint8_t>>;
// The picture as a 24-bit DIB; empty when it cannot be converted. The picture
// must not be selected in WorkDC.
DibBlock BitmapToDib(HBITMAP picture);
// Writes a drawing (writePrefix) or a plain BMP through a temporary file, so
// that a failure leaves any previous file untouched. No messages.
bool WriteDrawingFile(const char* fileName, const DibBlock& dib, bool writePrefix, HBITMAP picture);
// The 128 x 128 monochrome thumbnail of the picture; false (and all white)
// when it cannot be made.
bool WriteThumbnail(std::uint8_t (&thumbnail)[ThumbnailBytes], HBITMAP picture);
// The thumbnail of a drawing file as a monochrome bitmap the caller deletes,
// or null after a message.
HBITMAP LoadThumbnail(const char* fileName);
// The same without the message, for a file whose fault was already reported.
HBITMAP LoadThumbnailQuietly(const char* fileName);

// The Open command (name null) or the drawing selector's choice (a name, a
// drawing expected). False only when the user cancelled.
bool OpenDrawing(const char* name);
// Save (CMD_SAVE, no dialog) or Save As (CMD_SAVE_AS); true when the file was written.
bool SaveDrawing(int command);
// Asks about unsaved create-mode work; true when the caller may go on.
bool QuerySaveChanges(UINT buttons);
