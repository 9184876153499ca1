#include "app/app.h"
#include "platform/clipboard.h"

bool ClipboardHoldsPicture()
{
    // When the clipboard cannot be opened, the answer is that there is no picture.
    if (!OpenClipboard(MainWindow)) return false;
    const bool picture
        = IsClipboardFormatAvailable(CF_BITMAP) || IsClipboardFormatAvailable(CF_METAFILEPICT);
    CloseClipboard();
    return picture;
}
