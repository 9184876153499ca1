#include "canvas/canvas.h"
#include "canvas/input_state.h"
#include "document/document.h"

std::int16_t LeftPressed = 0;
std::int16_t RightPressed = 0;
std::int16_t DragIndex = -1;

namespace {

constexpr COLORREF White = RGB(255, 255, 255);

COLORREF PaletteColour()
{
    return Palette[CurrentColour];
}

// A release acts only on its own press: the second release of a double click
// finds the flag clear, so a double click fills once.
bool TakePress(std::int16_t& pressed)
{
    const bool was = pressed != 0;
    pressed = 0;
    return was;
}

void MouseMoved(WPARAM keys, int x, int y)
{
    if (EditMode == ModePlacingNumbers && RightPressed && DragIndex >= 0) DragMarkerTo(x, y);
    if (EditMode != ModePencil) return;
    // Strokes are not joined up: each move paints the pixel under the pointer.
    if (keys & MK_LBUTTON)
        PaintPixel(x, y, PaletteColour());
    else if (keys & MK_RBUTTON)
        PaintPixel(x, y, White);
}

void LeftReleased(int x, int y)
{
    if (!TakePress(LeftPressed)) return;
    switch (EditMode) {
    case ModeColouring: FillArea(x, y, PaletteColour()); break;
    case ModePlacingNumbers: AddMarker(x, y, CurrentColour); break;
    default: PaintPixel(x, y, PaletteColour()); break;
    }
    Modified = 1;
}

void RightPressedDown(int x, int y)
{
    RightPressed = 1;
    if (EditMode == ModePlacingNumbers) StartMarkerDrag(x, y);
}

void RightReleased(int x, int y)
{
    // Whatever happens, a drag's confinement must not outlive the button.
    ClipCursor(nullptr);
    if (!TakePress(RightPressed)) return;
    switch (EditMode) {
    case ModeColouring:
        // Erasing would undo a correct fill, which Beep On Wrong does not allow.
        if (BeepOnWrong)
            MessageBeep(MB_ICONHAND);
        else
            EraseArea(x, y);
        break;
    case ModePlacingNumbers: EndMarkerDrag(); break;
    default: PaintPixel(x, y, White); break;
    }
    Modified = 1;
}

void RightDoubleClicked(int x, int y)
{
    if (EditMode == ModeColouring) return;
    DeleteMarker(x, y);
    Modified = 1;
}

} // namespace

void CanvasMouse(UINT message, WPARAM keys, int x, int y)
{
    SetCanvasCursor();
    switch (message) {
    case WM_MOUSEMOVE: MouseMoved(keys, x, y); break;
    case WM_LBUTTONDOWN: LeftPressed = 1; break;
    case WM_LBUTTONUP: LeftReleased(x, y); break;
    case WM_RBUTTONDOWN: RightPressedDown(x, y); break;
    case WM_RBUTTONUP: RightReleased(x, y); break;
    case WM_RBUTTONDBLCLK: RightDoubleClicked(x, y); break;
    default: break; // left double clicks do nothing: their press was the first click's
    }
}
