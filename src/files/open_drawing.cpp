#include "app/menu_state.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"
#include "files/file_dialogs.h"
#include "files/files.h"
#include "resources/resource.h"

#include <cstring>

namespace {

// Undo would put the previous drawing's tables onto the new picture.
void ForgetUndo()
{
    EnableMenuItem(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND | MF_GRAYED);
    SyncToolButtons();
}

// The new drawing is shown from its top-left corner, and a validation of the
// previous one does not vouch for it.
void ShowOpenedDrawing()
{
    BITMAP size {};
    GetObject(DisplayBitmap, sizeof size, &size);
    PictureWidth = static_cast<std::int16_t>(size.bmWidth);
    PictureHeight = static_cast<std::int16_t>(size.bmHeight);
    ScrollX = 0;
    ScrollY = 0;
    UpdateLayout();
    Modified = 0;
    Validated = 0;
    ForgetUndo();
    InvalidateRect(CanvasWindow, nullptr, TRUE);
    InvalidateRect(ColourBarWindow, nullptr, TRUE);
}

} // namespace

bool OpenDrawing(const char* name)
{
    char chosen[FileNameSize] = {};
    DWORD filterIndex = FilterDrawing;
    if (name) {
        if (std::strlen(name) >= sizeof chosen) return true;
        std::strcpy(chosen, name);
    } else {
        std::strcpy(chosen, FileName);
        filterIndex = EditMode != ModeColouring ? FilterBitmaps : FilterDrawing;
        if (!AskForFileName(false, chosen, filterIndex)) return false;
    }
    if (!QuerySaveChanges(MB_YESNOCANCEL)) return false;

    // A file that cannot be read leaves the drawing as it was, its name included.
    char previousName[FileNameSize];
    std::strcpy(previousName, FileName);
    std::strcpy(FileName, chosen);
    HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const bool read = filterIndex == FilterPictures ? ReadPictureFile()
                                                    : ReadDrawingFile(filterIndex == FilterDrawing);
    if (read)
        ShowOpenedDrawing();
    else
        std::strcpy(FileName, previousName);
    SetCursor(previousCursor);
    return true;
}
