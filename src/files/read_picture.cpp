/*
 * Opens a non-drawing picture as line art and installs it through InstallPicture. On failure, the
 * loader's result is mapped onto one of three messages.
 */
#include "canvas/canvas.h"
#include "document/document.h"
#include "files/file_messages.h"
#include "files/files.h"

namespace {

void ReportUnreadable(PictureReadResult result)
{
    switch (result) {
    case PictureReadResult::CannotOpen: ShowFileError("Can't open file '%s'", FileName); break;
    case PictureReadResult::TooLarge: ShowFileError("Picture %s is too large!", FileName); break;
    default: ShowFileError("File %s is not a picture Pintora can read!", FileName); break;
    }
}

} // namespace

bool ReadPictureFile()
{
    // If the loader leaves the result as it was, the generic "not a picture" message applies.
    PictureReadResult result = PictureReadResult::NotPicture;
    HBITMAP display = LoadLineArtPicture(FileName, result);
    HBITMAP clean = display ? DuplicateBitmap(display) : nullptr;
    if (!clean) {
        if (display) DeleteObject(display);
        // When the loader succeeded but the copy failed, the fault is reported as too large.
        ReportUnreadable(display ? PictureReadResult::TooLarge : result);
        return false;
    }

    InstallPicture(display, clean);
    MarkerCount = 0;
    FreeFillCount = 0;
    RewardBlocked = 0;
    ZoomPercent = 100;
    // The picture is not a drawing yet: saving asks for the drawing's name.
    FileName[0] = '\0';
    SetViewTitle();
    RebuildLabelFont();
    return true;
}
