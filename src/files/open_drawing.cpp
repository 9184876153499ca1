#include "app/menu_state.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"
#include "files/drawing_format.h"
#include "files/file_dialogs.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "files/files.h"
#include "platform/pictures.h"
#include "resources/resource.h"

#include <cstring>
#include <string>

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

// Whether a file chosen as a bitmap is a picture of another kind, which the
// picture reader opens: what the file holds decides. A real BMP, and anything
// no reader knows, stays with the BMP reader and its messages.
bool IsOtherPicture(const std::string& path)
{
    FileBytes start;
    if (ReadWholeFile(path, start, 2) != FileReadResult::Ok) return false;
    return !StartsAsBmp(start.data(), start.size()) && IsKnownPicture(path.c_str());
}

// Reads the file named by FileName as the filter chosen for it asks.
bool ReadChosenFile(DWORD filterIndex)
{
    if (filterIndex == FilterPictures) return ReadPictureFile();
    if (filterIndex == FilterBitmaps) {
        const std::string name = NameToRead(FileName, false);
        if (name.size() < sizeof FileName && IsOtherPicture(name)) {
            std::strcpy(FileName, name.c_str());
            return ReadPictureFile();
        }
    }
    return ReadDrawingFile(filterIndex == FilterDrawing);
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
    const bool read = ReadChosenFile(filterIndex);
    if (read)
        ShowOpenedDrawing();
    else
        std::strcpy(FileName, previousName);
    SetCursor(previousCursor);
    return true;
}
