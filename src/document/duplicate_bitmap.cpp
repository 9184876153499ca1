#include "document/document.h"

HBITMAP DuplicateBitmap(HBITMAP bitmap)
{
    HDC copyDC = CreateCompatibleDC(WorkDC);
    BITMAP description;
    GetObject(bitmap, sizeof description, &description);
    description.bmBits = nullptr;
    HBITMAP copy = CreateBitmapIndirect(&description);
    if (copyDC && copy) {
        HGDIOBJ previous = SelectObject(WorkDC, bitmap);
        HGDIOBJ previousInCopy = SelectObject(copyDC, copy);
        BitBlt(copyDC, 0, 0, description.bmWidth, description.bmHeight, WorkDC, 0, 0, SRCCOPY);
        SelectObject(copyDC, previousInCopy);
        SelectObject(WorkDC, previous);
    }
    if (copyDC) DeleteDC(copyDC);
    return copy;
}
