/*
 * Makes and reads the monochrome thumbnails of drawings. WriteThumbnail stretches the picture into
 * a white square through two memory contexts and copies out its bits. ReadThumbnail reads only the
 * start of a file, extracts the stored bits with ParseThumbnailBytes and turns them into a bitmap.
 * LoadThumbnail and LoadThumbnailQuietly hand that bitmap on, with or without a message.
 */
#include "document/document.h"
#include "files/file_io.h"
#include "files/file_messages.h"
#include "files/files.h"

#include <cstring>

bool WriteThumbnail(std::uint8_t (&thumbnail)[ThumbnailBytes], HBITMAP picture)
{
    // A thumbnail that cannot be made stays white: the file keeps its layout.
    std::memset(thumbnail, 0xFF, ThumbnailBytes);
    HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    BITMAP size {};
    GetObject(picture, sizeof size, &size);
    HDC pictureDC = CreateCompatibleDC(WorkDC);
    HDC thumbnailDC = CreateCompatibleDC(WorkDC);
    // A fresh memory context still holds its monochrome 1 x 1 bitmap, so this is monochrome.
    HBITMAP bitmap
        = thumbnailDC ? CreateCompatibleBitmap(thumbnailDC, ThumbnailSide, ThumbnailSide) : nullptr;
    // An empty picture, or a context or bitmap that could not be made, leaves the thumbnail white
    // and returns false.
    const bool made = pictureDC && bitmap && size.bmWidth > 0;
    if (made) {
        HGDIOBJ oldPicture = SelectObject(pictureDC, picture);
        HGDIOBJ oldThumbnail = SelectObject(thumbnailDC, bitmap);
        const RECT whole {0, 0, ThumbnailSide, ThumbnailSide};
        FillRect(thumbnailDC, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // ThumbnailRect decides where the picture lands; the rest of the square stays white.
        const ThumbnailPlace place = ThumbnailRect(size.bmWidth, size.bmHeight);
        StretchBlt(thumbnailDC, place.x, place.y, place.width, place.height, pictureDC, 0, 0,
            size.bmWidth, size.bmHeight, SRCCOPY);
        // Both contexts get their old objects back before anything is deleted, since GDI does not
        // delete a bitmap still selected into a context.
        SelectObject(thumbnailDC, oldThumbnail);
        SelectObject(pictureDC, oldPicture);
        GetBitmapBits(bitmap, static_cast<LONG>(ThumbnailBytes), thumbnail);
    }
    if (bitmap) DeleteObject(bitmap);
    if (thumbnailDC) DeleteDC(thumbnailDC);
    if (pictureDC) DeleteDC(pictureDC);
    SetCursor(previousCursor);
    return made;
}

namespace {

enum class ThumbnailFault { None, CannotOpen, NotDrawing };

HBITMAP ReadThumbnail(const char* fileName, ThumbnailFault& fault)
{
    FileBytes bytes;
    // Only the first ThumbnailReadLimit bytes are read, and any result other than CannotOpen goes
    // on to the parser with the buffer as it was left.
    if (ReadWholeFile(fileName, bytes, ThumbnailReadLimit) == FileReadResult::CannotOpen) {
        fault = ThumbnailFault::CannotOpen;
        return nullptr;
    }
    std::uint8_t thumbnail[ThumbnailBytes];
    if (!ParseThumbnailBytes(bytes.data(), bytes.size(), thumbnail)) {
        fault = ThumbnailFault::NotDrawing;
        return nullptr;
    }
    fault = ThumbnailFault::None;
    return CreateBitmap(ThumbnailSide, ThumbnailSide, 1, 1, thumbnail);
}

} // namespace

HBITMAP LoadThumbnail(const char* fileName)
{
    ThumbnailFault fault = ThumbnailFault::None;
    HBITMAP bitmap = ReadThumbnail(fileName, fault);
    if (fault == ThumbnailFault::CannotOpen) ShowFileError("Can't open file '%s'", fileName);
    if (fault == ThumbnailFault::NotDrawing) ShowFileError("File %s is not a PTN file!", fileName);
    return bitmap;
}

HBITMAP LoadThumbnailQuietly(const char* fileName)
{
    ThumbnailFault fault = ThumbnailFault::None;
    return ReadThumbnail(fileName, fault);
}
