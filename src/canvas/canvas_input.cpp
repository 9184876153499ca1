#include "canvas/canvas.h"
#include "canvas/input_state.h"
#include "document/document.h"

std::int16_t LeftPressed = 0;
std::int16_t RightPressed = 0;
std::int16_t DragIndex = -1;

namespace {

// A release acts only on its own press: the second release of a double click
// finds the flag clear, so a double click fills once.
bool TakePress(std::int16_t& pressed)
{
    const bool was = pressed != 0;
    pressed = 0;
    return was;
}

void LeftReleased(int x, int y)
{
    if (!TakePress(LeftPressed)) return;
    if (EditMode == ModeColouring) FillArea(x, y, Palette[CurrentColour]);
    Modified = 1;
}

void RightReleased(int x, int y)
{
    // Whatever happens, a drag's confinement must not outlive the button.
    ClipCursor(nullptr);
    if (!TakePress(RightPressed)) return;
    if (EditMode == ModeColouring) {
        // Erasing would undo a correct fill, which Beep On Wrong does not allow.
        if (BeepOnWrong)
            MessageBeep(MB_ICONHAND);
        else
            EraseArea(x, y);
    }
    Modified = 1;
}

} // namespace

void CanvasMouse(UINT message, WPARAM, int x, int y)
{
    SetCanvasCursor();
    switch (message) {
    case WM_LBUTTONDOWN: LeftPressed = 1; break;
    case WM_LBUTTONUP: LeftReleased(x, y); break;
    case WM_RBUTTONDOWN: RightPressed = 1; break;
    case WM_RBUTTONUP: RightReleased(x, y); break;
    case WM_RBUTTONDBLCLK:
        if (EditMode != ModeColouring) Modified = 1;
        break;
    default: break; // moves and left double clicks do nothing while colouring
    }
}
