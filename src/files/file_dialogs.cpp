#include "files/file_dialogs.h"

#include "document/document.h"
#include "document/handles.h"

bool AskForFileName(bool save, char* name, DWORD& filterIndex)
{
    OPENFILENAME request;
    request.hwndOwner = MainWindow;
    request.lpstrFilter = save ? FileFilterList : OpenFilterList;
    request.nFilterIndex = filterIndex;
    request.lpstrFile = name;
    request.nMaxFile = FileNameSize;
    request.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (save) {
        request.Flags |= OFN_OVERWRITEPROMPT;
        // A name typed without an extension gets the chosen filter's, so the
        // file is listed, and opened, as the kind it was written as.
        request.lpstrDefExt = "";
    }
    const BOOL chosen = save ? GetSaveFileName(&request) : GetOpenFileName(&request);
    if (!chosen) return false;
    filterIndex = request.nFilterIndex;
    return true;
}
