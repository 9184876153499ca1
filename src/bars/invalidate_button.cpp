#include "bars/bars.h"

namespace {

HWND ButtonWindow(int id)
{
    if (id >= ColourButtonFirstId) {
        const int colour = (id - ColourButtonFirstId) / 3;
        return colour < 16 ? ColourButtons[colour] : nullptr;
    }
    // Undo and Clear change only by being enabled or disabled, which repaints them anyway.
    if (id == ToolButtonFirstId || id >= ToolButtonFirstId + 9) {
        const int index = (id - ToolButtonFirstId) / 3;
        return index < ToolButtonCount ? ToolButtons[index] : nullptr;
    }
    return nullptr;
}

} // namespace

void InvalidateButton(int id)
{
    HWND button = ButtonWindow(id);
    if (button) InvalidateRect(button, nullptr, FALSE);
}
