#include "clipboard/clipboard.h"
#include "document/document.h"
#include "document/handles.h"

int CopyToClipboard()
{
    if (!OpenClipboard(MainWindow)) return 0;
    EmptyClipboard();
    HBITMAP copy = DuplicateBitmap(DisplayBitmap);
    // The clipboard owns the copy from here on.
    if (copy) SetClipboardData(CF_BITMAP, copy);
    CloseClipboard();
    return copy ? 1 : 0;
}
