/*
 * Clears the drawing: colouring mode restores the unfilled picture and unfills every marker, other
 * modes drop every marker, and free fills always go before the view is rebuilt.
 */
#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"

void ClearDrawing()
{
    HCURSOR previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    if (EditMode == ModeColouring) {
        HBITMAP fresh = DuplicateBitmap(CleanBitmap);
        if (fresh) {
            SelectObject(WorkDC, fresh);
            if (DisplayBitmap) DeleteObject(DisplayBitmap);
            DisplayBitmap = fresh;
        }
        for (int i = 0; i < MarkerCount; ++i)
            MarkerTable[i].filled = 0;
    } else {
        MarkerCount = 0;
    }
    FreeFillCount = 0;
    SetCursor(previousCursor);
    RewardBlocked = 0;

    RescaleView(RebuildAndRefresh);
    InvalidateRect(CanvasWindow, nullptr, TRUE);
}
