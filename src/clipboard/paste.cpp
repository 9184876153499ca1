#include "canvas/canvas.h"
#include "clipboard/clipboard.h"
#include "document/document.h"
#include "document/handles.h"

#include <cstdint>

namespace {

bool FitsPicture(SIZE size)
{
    return size.cx > 0 && size.cy > 0 && size.cx <= INT16_MAX && size.cy <= INT16_MAX;
}

// A copy of the clipboard's bitmap, which itself is only read.
HBITMAP CopyClipboardBitmap()
{
    auto source = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    BITMAP description;
    if (!source || !GetObject(source, sizeof description, &description)) return nullptr;
    return FitsPicture({description.bmWidth, description.bmHeight}) ? DuplicateBitmap(source)
                                                                    : nullptr;
}

SIZE PlayedSize(HDC canvasDC, const METAFILEPICT& picture)
{
    ScreenMetrics screen;
    screen.horzRes = GetDeviceCaps(canvasDC, HORZRES);
    screen.vertRes = GetDeviceCaps(canvasDC, VERTRES);
    screen.horzSize = GetDeviceCaps(canvasDC, HORZSIZE);
    screen.vertSize = GetDeviceCaps(canvasDC, VERTSIZE);
    RECT client;
    GetClientRect(CanvasWindow, &client);
    SIZE size = MetafilePictureSize(picture, screen, {client.right, client.bottom});
    if (picture.mm != MM_ISOTROPIC && picture.mm != MM_ANISOTROPIC) {
        POINT corner {size.cx, size.cy};
        LPtoDP(canvasDC, &corner, 1);
        size = {corner.x, corner.y};
    }
    return size;
}

// The clipboard's metafile picture played into a white bitmap of the size its extents ask for.
HBITMAP PlayClipboardMetafile()
{
    auto block = static_cast<HGLOBAL>(GetClipboardData(CF_METAFILEPICT));
    const auto* locked = static_cast<const METAFILEPICT*>(GlobalLock(block));
    if (!locked) return nullptr;
    const METAFILEPICT picture = *locked;
    HDC canvasDC = GetDC(CanvasWindow);
    const SIZE size = PlayedSize(canvasDC, picture);
    HBITMAP played
        = FitsPicture(size) ? CreateCompatibleBitmap(canvasDC, size.cx, size.cy) : nullptr;
    HDC playDC = played ? CreateCompatibleDC(WorkDC) : nullptr;
    if (playDC) {
        HGDIOBJ previous = SelectObject(playDC, played);
        RECT all {0, 0, size.cx, size.cy};
        FillRect(playDC, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SaveDC(playDC);
        SetMapMode(playDC, picture.mm);
        SetViewportExt(playDC, size.cx, size.cy);
        PlayMetaFile(playDC, picture.hMF);
        RestoreDC(playDC, -1);
        SelectObject(playDC, previous);
        DeleteDC(playDC);
    } else if (played) {
        DeleteObject(played);
        played = nullptr;
    }
    ReleaseDC(CanvasWindow, canvasDC);
    GlobalUnlock(block);
    return played;
}

// The pasted picture becomes an untitled drawing at 100 % with no markers or
// fills, shown from its top-left corner. It is unsaved work that has not been
// validated.
void StartDrawingFrom(HBITMAP picture)
{
    TakePictureUndoSnapshot();
    CleanBitmap = picture;
    NotePastedPicture();
    if (FullSizeBitmap) DeleteObject(FullSizeBitmap);
    FullSizeBitmap = nullptr;
    MarkerCount = 0;
    FreeFillCount = 0;
    RewardBlocked = 0;
    FileName[0] = '\0';
    Modified = 1;
    Validated = 0;
    ZoomPercent = 100;
    ScrollX = 0;
    ScrollY = 0;
    RescaleView(RebuildAndRefresh);
    InvalidateRect(CanvasWindow, nullptr, TRUE);
}

} // namespace

int PasteFromClipboard()
{
    if (!OpenClipboard(MainWindow)) return 0;
    const bool bitmapOffered = IsClipboardFormatAvailable(CF_BITMAP);
    const bool metafileOffered = IsClipboardFormatAvailable(CF_METAFILEPICT);
    HBITMAP picture = bitmapOffered ? CopyClipboardBitmap() : nullptr;
    // A bitmap that cannot be read does not hide a picture that can.
    if (!picture && metafileOffered) picture = PlayClipboardMetafile();
    CloseClipboard();
    // The clipboard changed since the menu was shown: there is nothing to paste.
    if (!bitmapOffered && !metafileOffered) return 1;
    if (!picture) return 0;
    // Grey edges (a photograph's, or the anti-aliasing of a played picture)
    // would stop every fill short of the line.
    MakeLineArt(picture);
    StartDrawingFrom(picture);
    return DisplayBitmap ? 1 : 0;
}
