#include "bars/bars.h"

namespace {

HWND ButtonWindow(int id)
{
    if (id >= ColourButtonFirstId) {
        const int colour = ColourOfButton(id);
        return colour >= 0 ? ColourButtons[colour] : nullptr;
    }
    // Undo and Clear change only by being enabled or disabled, which repaints them anyway.
    const int button = ToolButtonOf(id);
    if (button == ToolSelectDrawing || button > ToolClear) return ToolButtons[button];
    return nullptr;
}

} // namespace

void InvalidateButton(int id)
{
    HWND button = ButtonWindow(id);
    if (button) InvalidateRect(button, nullptr, FALSE);
}
