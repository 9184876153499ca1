#include "canvas/canvas.h"
#include "canvas/show_where.h"
#include "document/document.h"
#include "document/handles.h"
#include "sound/sound.h"

#include <algorithm>

void PaintCanvas()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(CanvasWindow, &paint);
    const RECT& update = paint.rcPaint;
    if (update.top != update.bottom && update.left != update.right && DisplayBitmap) {
        RECT client;
        GetClientRect(CanvasWindow, &client);
        const int clientWidth = client.right - client.left;
        const int clientHeight = client.bottom - client.top;
        const int width = std::min(clientWidth, PictureWidth - ScrollX);
        const int height = std::min(clientHeight, PictureHeight - ScrollY);

        SelectObject(WorkDC, DisplayBitmap);
        BitBlt(dc, 0, 0, width, height, WorkDC, ScrollX, ScrollY, SRCCOPY);
        DrawShowWhere(dc);

        // Beside and below the picture the canvas shows its background, also
        // where a label stood that is gone now, when nothing else erased it.
        const RECT right {width, 0, clientWidth, clientHeight};
        const RECT below {0, height, width, clientHeight};
        if (clientWidth > width) FillRect(dc, &right, SYSCOLOR_BRUSH(CanvasBackground));
        if (clientHeight > height) FillRect(dc, &below, SYSCOLOR_BRUSH(CanvasBackground));
        // A thin black line marks where a picture smaller than the canvas ends.
        if (clientWidth > width) {
            MoveTo(dc, width, 0);
            LineTo(dc, width, height);
        }
        if (clientHeight > height) {
            MoveTo(dc, 0, height);
            LineTo(dc, width, height);
        }
        DrawMarkerLabels(dc, ScrollX, ScrollY, LabelFontObject, LabelFont.height, ZoomPercent, 100);
    }
    EndPaint(CanvasWindow, &paint);
}

LRESULT CanvasWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DESTROY:
        // The blinking's timer and tint die with the canvas they were shown on.
        EndShowWhere();
        CanvasWindow = nullptr;
        return 0;
    case WM_PAINT: PaintCanvas(); return 0;
    case WM_KEYDOWN: CanvasKeyDown(wParam); return 0;
    case WM_KEYUP: CanvasKeyUp(wParam); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
        // A click on the picture gives the keyboard back to the main window,
        // wherever an earlier slip of the mouse had left it.
        SetFocus(MainWindow);
        [[fallthrough]];
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        CanvasMouse(message, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == ShowWhereTimerId) {
            ShowWhereTimer();
            return 0;
        }
        TimerFired = 1;
        KillTimer(CanvasWindow, static_cast<UINT>(wParam));
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        ScrollCanvas(
            message, static_cast<int>(wParam), LOWORD(static_cast<std::uintptr_t>(lParam)));
        return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
