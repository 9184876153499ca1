/*
 * Loads the canvas cursors and picks one whenever the pointer is over the canvas. Beyond the
 * picture, or while the right button is down outside colouring, it shows the plain arrow. While
 * colouring it shows the paint pot, and in pencil mode the pencil. Otherwise it shows the cursor
 * for the current colour number.
 */
#include "canvas/canvas.h"
#include "canvas/input_state.h"
#include "document/document.h"
#include "document/handles.h"
#include "resources/resource.h"

HCURSOR PlayCursor = nullptr;
HCURSOR PencilCursor = nullptr;
HCURSOR NumberCursors[PaletteSize] = {};

void LoadCursors()
{
    PencilCursor = LoadCursor(AppInstance, CUR_PENCIL);
    PlayCursor = LoadCursor(AppInstance, CentreHotSpot ? CUR_PAINT_POT_CENTRED : CUR_PAINT_POT);
    // One cursor per palette entry comes from consecutive resource ids, so indexing by
    // CurrentColour needs it below PaletteSize.
    for (int n = 0; n < PaletteSize; ++n)
        NumberCursors[n] = LoadCursor(AppInstance, CUR_NUMBER_FIRST + n);
}

void SetCanvasCursor()
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(CanvasWindow, &point);
    RECT client;
    GetClientRect(CanvasWindow, &client);
    // Outside the client area the cursor is left as it was.
    if (point.x < client.left || point.x >= client.right || point.y < client.top
        || point.y >= client.bottom)
        return;

    // Scrolled client coordinates are compared with the picture size, which holds at any zoom.
    const bool beyondPicture
        = point.x + ScrollX >= PictureWidth || point.y + ScrollY >= PictureHeight;
    // A right-button drag or pencil erase points with the plain arrow.
    const bool erasingOrDragging = EditMode != ModeColouring && RightPressed;
    if (beyondPicture || erasingOrDragging)
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    else if (EditMode == ModeColouring)
        SetCursor(PlayCursor);
    else if (EditMode == ModePencil)
        SetCursor(PencilCursor);
    else
        SetCursor(NumberCursors[CurrentColour]);
}
