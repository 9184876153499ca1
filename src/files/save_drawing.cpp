#include "canvas/canvas.h"
#include "document/document.h"
#include "files/file_dialogs.h"
#include "files/file_messages.h"
#include "files/file_names.h"
#include "files/files.h"
#include "resources/resource.h"
#include "validate/validate.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace {

bool FileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Renders the picture at 100 % with every fill and writes it; the view comes
// back at its zoom afterwards.
bool WritePicture(bool drawing)
{
    const std::int16_t zoom = ZoomPercent;
    ZoomPercent = 100;
    RescaleView(RebuildOnly);

    HBITMAP placeholder = CreateBitmap(1, 1, 1, 1, nullptr);
    SelectObject(WorkDC, placeholder);
    bool written = false;
    const DibBlock dib = BitmapToDib(DisplayBitmap);
    if (dib.empty())
        ShowFileError("Error converting to DIB");
    else if (!(written = WriteDrawingFile(FileName, dib, drawing, DisplayBitmap)))
        ShowFileError("Unable to save the specified file");
    SelectObject(WorkDC, DisplayBitmap);
    DeleteObject(placeholder);

    ZoomPercent = zoom;
    RescaleView(RebuildOnly);
    return written;
}

} // namespace

bool SaveDrawing(int command)
{
    const bool creating = EditMode != ModeColouring;
    if (creating && !Validated) {
        if (!ValidateDrawing()) return false; // it has shown its own message
        Validated = 1;
    }
    std::string name = NameToSave(FileName, creating);
    DWORD filterIndex = creating ? FilterDrawing : FilterBitmaps;
    // Save never replaces another file unasked: a new extension that names an
    // existing file (often the picture the drawing was made from) goes through
    // the dialog, whose overwrite question protects it.
    if (command == CMD_SAVE && (name.empty() || (name != FileName && FileExists(name))))
        command = CMD_SAVE_AS;
    if (command == CMD_SAVE_AS) {
        char chosen[FileNameSize] = {};
        if (name.size() < sizeof chosen) std::strcpy(chosen, name.c_str());
        if (!AskForFileName(true, chosen, filterIndex)) return false;
        name = chosen;
    }
    if (name.size() >= sizeof FileName) {
        ShowFileError("Unable to save the specified file");
        return false;
    }
    std::strcpy(FileName, name.c_str());

    HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const bool written = WritePicture(filterIndex == FilterDrawing);
    SetCursor(previousCursor);
    if (written) {
        SetViewTitle();
        Modified = 0;
    }
    return written;
}
