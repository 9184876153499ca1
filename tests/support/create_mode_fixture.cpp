/*
 * Puts the canvas fixture into create mode and adds right-button gestures and direct marker
 * replacement. SetUp stops the test unless CMD_CREATE_MODE leaves the program placing numbers.
 */
#include "create_mode_fixture.h"

#include "app/app.h"
#include "document/document.h"
#include "platform/testing.h"
#include "resources/resource.h"

void CreateModeTest::SetUp()
{
    CanvasTest::SetUp();
    Command(CMD_CREATE_MODE);
    ASSERT_EQ(EditMode, ModePlacingNumbers);
}

void CreateModeTest::RightDoubleClick(int x, int y)
{
    PointAt(x, y);
    for (UINT message : {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP})
        TestMouse(CanvasWindow, message, x, y);
    Pump();
}

void CreateModeTest::RightDrag(POINT from, std::initializer_list<POINT> moves)
{
    PointAt(from.x, from.y);
    // Each move is pumped before the next, so the program sees every position with MK_RBUTTON
    // held. The release comes at the last move, or at from when there are no moves.
    TestMouse(CanvasWindow, WM_RBUTTONDOWN, from.x, from.y);
    Pump();
    POINT last = from;
    for (const POINT& to : moves) {
        PointAt(to.x, to.y);
        TestMouse(CanvasWindow, WM_MOUSEMOVE, to.x, to.y, MK_RBUTTON);
        Pump();
        last = to;
    }
    TestMouse(CanvasWindow, WM_RBUTTONUP, last.x, last.y);
    Pump();
}

bool CreateModeTest::UndoAvailable() const
{
    return (GetMenuState(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND) & MF_GRAYED) == 0;
}

void CreateModeTest::UseMarkers(std::initializer_list<Marker> markers)
{
    // Unlike UseDrawing, only the marker table changes. The picture, zoom and free fills stay, and
    // the invalidate and pump make the repaint show the new markers.
    MarkerCount = 0;
    for (const Marker& m : markers) {
        AreaMarker& record = MarkerTable[MarkerCount++];
        record = {};
        record.x = static_cast<std::int16_t>(m.x);
        record.y = static_cast<std::int16_t>(m.y);
        record.number = static_cast<std::int16_t>(m.number);
    }
    InvalidateRect(CanvasWindow, nullptr, TRUE);
    Pump();
}
