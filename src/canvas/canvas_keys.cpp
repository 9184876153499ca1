#include "canvas/canvas.h"
#include "canvas/input_state.h"
#include "document/handles.h"
#include "resources/resource.h"

#include <algorithm>

std::int16_t CursorStep = 1;

namespace {

// The mouse cursor in canvas client coordinates, also when it is outside the canvas.
POINT CursorPoint()
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(CanvasWindow, &point);
    return point;
}

bool ControlHeld()
{
    return GetKeyState(VK_CONTROL) < 0;
}

// Page keys scroll up and down, or left and right with Ctrl.
void ScrollByKey(int code)
{
    ScrollCanvas(ControlHeld() ? WM_HSCROLL : WM_VSCROLL, code, 0);
}

// Held down, an arrow's auto-repeat moves 1, 2, 3 ... pixels, so a child can
// cross the canvas quickly yet still place the cursor exactly.
void MoveCursorByKey(WPARAM key)
{
    POINT point = CursorPoint();
    RECT client;
    GetClientRect(CanvasWindow, &client);
    switch (key) {
    case VK_LEFT: point.x -= CursorStep; break;
    case VK_RIGHT: point.x += CursorStep; break;
    case VK_UP: point.y -= CursorStep; break;
    case VK_DOWN: point.y += CursorStep; break;
    default: return;
    }
    ++CursorStep;
    point.x = std::clamp(point.x, client.left, std::max(client.left, client.right - 1));
    point.y = std::clamp(point.y, client.top, std::max(client.top, client.bottom - 1));
    ClientToScreen(CanvasWindow, &point);
    SetCursorPos(point.x, point.y);
}

// Arrows move the cursor; with Ctrl they scroll a line instead.
void ArrowKey(WPARAM key)
{
    if (!ControlHeld()) {
        MoveCursorByKey(key);
        return;
    }
    const bool horizontal = key == VK_LEFT || key == VK_RIGHT;
    const bool backwards = key == VK_LEFT || key == VK_UP;
    ScrollCanvas(horizontal ? WM_HSCROLL : WM_VSCROLL, backwards ? SB_LINEUP : SB_LINEDOWN, 0);
}

void ActAsLeftButton(UINT message)
{
    const POINT point = CursorPoint();
    CanvasMouse(message, MK_LBUTTON, point.x, point.y);
}

} // namespace

void CanvasKeyDown(WPARAM key)
{
    switch (key) {
    case VK_RETURN:
    case VK_SPACE: ActAsLeftButton(WM_LBUTTONDOWN); break;
    case VK_PRIOR: ScrollByKey(SB_PAGEUP); break;
    case VK_NEXT: ScrollByKey(SB_PAGEDOWN); break;
    case VK_HOME: ScrollByKey(SB_TOP); break;
    case VK_END: ScrollByKey(SB_BOTTOM); break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: ArrowKey(key); break;
    default: break;
    }
}

void CanvasKeyUp(WPARAM key)
{
    CursorStep = 1;
    switch (key) {
    case VK_RETURN:
    case VK_SPACE: ActAsLeftButton(WM_LBUTTONUP); break;
    // Help opens on release, so holding F1 does not open it again and again.
    case VK_F1: PostMessage(MainWindow, WM_COMMAND, CMD_HELP_CONTENTS, 0); break;
    default: break;
    }
}
