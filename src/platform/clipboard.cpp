#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

bool clipboardOpen = false;

} // namespace

// One owner at a time, as the program expects; Qt itself needs no opening.
BOOL OpenClipboard(HWND)
{
    if (clipboardOpen) return FALSE;
    clipboardOpen = true;
    return TRUE;
}

BOOL CloseClipboard()
{
    const bool wasOpen = clipboardOpen;
    clipboardOpen = false;
    return wasOpen ? TRUE : FALSE;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return FALSE;
    switch (format) {
    case CF_BITMAP: return data->hasImage() ? TRUE : FALSE;
    case CF_METAFILEPICT: return data->hasFormat("image/svg+xml") ? TRUE : FALSE;
    default: return FALSE;
    }
}
