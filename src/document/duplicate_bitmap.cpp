#include "document/document.h"

// Null unless the copy was really made: a caller that probes or snapshots on
// an uncopied bitmap would change the original or keep garbage.
HBITMAP DuplicateBitmap(HBITMAP bitmap)
{
    BITMAP description;
    if (!GetObject(bitmap, sizeof description, &description)) return nullptr;
    description.bmBits = nullptr;
    HBITMAP copy = CreateBitmapIndirect(&description);
    HDC copyDC = CreateCompatibleDC(WorkDC);
    bool copied = false;
    if (copyDC && copy) {
        HGDIOBJ previous = SelectObject(WorkDC, bitmap);
        HGDIOBJ previousInCopy = SelectObject(copyDC, copy);
        copied = previous && previousInCopy
            && BitBlt(
                copyDC, 0, 0, description.bmWidth, description.bmHeight, WorkDC, 0, 0, SRCCOPY);
        if (previousInCopy) SelectObject(copyDC, previousInCopy);
        if (previous) SelectObject(WorkDC, previous);
    }
    if (copyDC) DeleteDC(copyDC);
    if (!copied && copy) {
        DeleteObject(copy);
        copy = nullptr;
    }
    return copy;
}
