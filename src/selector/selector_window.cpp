/*
 * Carries out the selector's operations and routes its window messages to them. Buttons, keys,
 * clicks and double-clicks reach the same handlers. Page turns move Selector.first and keep the
 * buttons, the selection and the focus in step. OK and Cancel both leave through
 * CloseDrawingSelector, and a destruction that bypasses it resets the shared Selector state.
 */
#include "app/menu_state.h"
#include "files/files.h"
#include "selector/selector_parts.h"

#include <string>

namespace {

bool Contains(const RECT& area, POINT point)
{
    // Half-open like a RECT: the right and bottom edges lie outside.
    return point.x >= area.left && point.x < area.right && point.y >= area.top
        && point.y < area.bottom;
}

void Repaint(const RECT& area)
{
    InvalidateRect(Selector.window, &area, TRUE);
}

// After a page change: the buttons follow the page, the keys stay with the selector.
void TurnPage(int step)
{
    Selector.first += step;
    // Enabled states are read after first moves, so they match the new page.
    EnableWindow(Selector.nextButton, Selector.hasNext());
    EnableWindow(Selector.prevButton, Selector.hasPrev());
    Selector.selection = 0;
    InvalidateRect(Selector.window, nullptr, TRUE);
    // Takes focus back from a clicked button, so arrow keys keep reaching SelectorKey.
    SetFocus(Selector.window);
}

void ButtonCommand(int id)
{
    switch (id) {
    case SelectorOkId: SelectorOk(); break;
    case SelectorCancelId: SelectorCancel(); break;
    case SelectorPrevId: SelectorPrev(); break;
    case SelectorNextId: SelectorNext(); break;
    default: break;
    }
}

// The selector went away without passing through CloseDrawingSelector (its
// owner was destroyed): leave nothing behind.
void Forget(HWND window)
{
    // The destruction of any other window leaves the state alone.
    if (Selector.window != window) return;
    Selector = SelectorState {};
}

} // namespace

void SelectorPrev()
{
    TurnPage(-SelectorPageSize);
}

void SelectorNext()
{
    TurnPage(SelectorPageSize);
}

void SelectorOk()
{
    // The name is copied before closing, since closing discards the list it comes from.
    const std::string name = Selector.name(Selector.first + Selector.selection);
    CloseDrawingSelector();
    OpenDrawing(name.c_str());
    SyncToolButtons();
}

void SelectorCancel()
{
    CloseDrawingSelector();
}

void SelectorClick(POINT point)
{
    for (int column = 0; column < SelectorColumns; ++column) {
        for (int row = 0; row < SelectorRows; ++row) {
            const int cell = row * SelectorColumns + column;
            // On a short last page, cells past the end cannot be clicked.
            if (Selector.first + cell >= Selector.count()) continue;
            const RECT area = CellClickArea(cell, Selector.textHeight);
            if (!Contains(area, point)) continue;
            const int previous = Selector.selection;
            Selector.selection = cell;
            Repaint(area);
            // Repaints only the new click area and the old selection; a miss changes nothing.
            Repaint(SelectionRedrawArea(previous, Selector.textHeight));
            return;
        }
    }
}

LRESULT SelectorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: PaintSelector(window); return 0;
    case WM_CLOSE: SelectorCancel(); return 0;
    case WM_KEYDOWN:
        SelectorKey(static_cast<int>(wParam), (lParam & KF_ALTDOWN_BIT) != 0);
        return 0;
    case WM_SYSKEYDOWN:
        SelectorKey(static_cast<int>(wParam), (lParam & KF_ALTDOWN_BIT) != 0);
        // A key may have closed and destroyed the selector; otherwise default handling keeps
        // system keys such as Alt+F4 working.
        if (!IsWindow(window)) return 0;
        return DefWindowProc(window, message, wParam, lParam);
    case WM_COMMAND: ButtonCommand(LOWORD(wParam)); return 0;
    case WM_LBUTTONDOWN: SelectorClick({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}); return 0;
    // The first click of the double-click has already selected the cell under it.
    case WM_LBUTTONDBLCLK: SelectorOk(); return 0;
    case WM_DESTROY: Forget(window); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}
