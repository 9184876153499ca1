#include "app/app.h"

#include <cstring>

namespace {

// A drawing's name ends in ".PTN" from its first full stop on (case counts).
// Only the file's own name is looked at: folders here often hold a full stop
// (~/.local, my.pictures) and must not hide the drawing.
bool IsDrawingName(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/' || *p == '\\') name = p + 1;
    const char* dot = std::strchr(name, '.');
    return dot && std::strcmp(dot, ".PTN") == 0;
}

} // namespace

void HandleDroppedFiles(HDROP drop)
{
    if (DragQueryFile(drop, 0xFFFF, nullptr, 0) != 0) {
        // Paths here are far longer than the old 98 characters.
        char path[4096];
        DragQueryFile(drop, 0, path, sizeof path);
        if (IsDrawingName(path)) {
            if (IsIconic(MainWindow))
                ShowWindow(MainWindow, SW_SHOWNORMAL);
            else
                BringWindowToTop(MainWindow);
        }
    }
    DragFinish(drop);
}
