/*
 * Offers to save modified create-mode work before it is dropped. Cancel stops the caller and No
 * lets it go on. Any other answer saves, and the caller goes on only if the file was written.
 */
#include "document/document.h"
#include "document/handles.h"
#include "files/files.h"
#include "resources/resource.h"

#include <cstdio>

bool QuerySaveChanges(UINT buttons)
{
    // A child's colouring is never offered for saving.
    if (!DisplayBitmap || !Modified || EditMode == ModeColouring) return true;
    char text[FileNameSize + 32];
    std::snprintf(text, sizeof text, "Save changes to %s?", FileName[0] ? FileName : "(untitled)");
    switch (MessageBox(MainWindow, text, "Pintora", MB_ICONQUESTION | buttons)) {
    case IDCANCEL: return false;
    case IDNO: return true;
    default: return SaveDrawing(FileName[0] ? CMD_SAVE : CMD_SAVE_AS);
    }
}
