/*
 * Turns key presses into moves of the selection, an offset within the current page, and into page
 * turns through SelectorPrev and SelectorNext. Those reset the selection to 0 and repaint the
 * whole window, so any move that lands on another page sets the selection after the turn.
 * SelectorKey then repaints only the old and new cells.
 */
#include "selector/selector_parts.h"

#include <algorithm>

namespace {

inline constexpr int KeyN = 'N';
inline constexpr int KeyP = 'P';

void PressAtPointer()
{
    POINT pointer;
    GetCursorPos(&pointer);
    ScreenToClient(Selector.window, &pointer);
    SelectorClick(pointer);
}

void Home()
{
    Selector.selection = 0;
    while (Selector.hasPrev())
        SelectorPrev();
}

void End()
{
    while (Selector.hasNext())
        SelectorNext();
    // Sets the selection to the last drawing's offset on the last page: count 20 with first 16
    // gives 3.
    Selector.selection = Selector.count() - Selector.first - 1;
}

void Left()
{
    if (Selector.selection > 0) {
        --Selector.selection;
    } else if (Selector.hasPrev()) {
        SelectorPrev();
        // From the page's first cell, moves to the previous page's last cell.
        Selector.selection = SelectorPageSize - 1;
    }
}

void Right()
{
    if (Selector.selection < Selector.last())
        ++Selector.selection;
    else if (Selector.hasNext())
        SelectorNext();
}

void Up()
{
    const int old = Selector.selection;
    if (old >= SelectorColumns) {
        Selector.selection = old - SelectorColumns;
    } else if (Selector.hasPrev()) {
        SelectorPrev();
        // Keeps the same column, one row lower, on the previous page.
        Selector.selection = old + SelectorColumns;
    }
}

void Down()
{
    const int old = Selector.selection;
    if (old < SelectorColumns) {
        // Moves down only when that offset is within last(); otherwise nothing changes.
        if (old + SelectorColumns <= Selector.last()) Selector.selection = old + SelectorColumns;
    } else if (Selector.hasNext()) {
        SelectorNext();
        // Keeps the same column, one row up, on the next page, clamped to last().
        Selector.selection = std::min(Selector.last(), old - SelectorColumns);
    }
}

// Returns false when the key closed the selector.
bool Act(int key, bool alt)
{
    switch (key) {
    // Enter and Escape close the selector, so SelectorKey must not repaint afterwards.
    case VK_RETURN: SelectorOk(); return false;
    case VK_ESCAPE: SelectorCancel(); return false;
    case VK_SPACE: PressAtPointer(); break;
    case VK_PRIOR:
        if (Selector.hasPrev()) SelectorPrev();
        break;
    case VK_NEXT:
        if (Selector.hasNext()) SelectorNext();
        break;
    // P and N act only with Alt held, like the mnemonics of the Prev and Next buttons.
    case KeyP:
        if (alt && Selector.hasPrev()) SelectorPrev();
        break;
    case KeyN:
        if (alt && Selector.hasNext()) SelectorNext();
        break;
    case VK_HOME: Home(); break;
    case VK_END: End(); break;
    case VK_LEFT: Left(); break;
    case VK_RIGHT: Right(); break;
    case VK_UP: Up(); break;
    case VK_DOWN: Down(); break;
    default: break;
    }
    return true;
}

} // namespace

void SelectorKey(int key, bool alt)
{
    const int old = Selector.selection;
    // No repaint happens when the selection stayed put; a page turn has already invalidated the
    // whole window.
    if (!Act(key, alt) || !Selector.window || Selector.selection == old) return;
    const RECT now = SelectionRedrawArea(Selector.selection, Selector.textHeight);
    const RECT before = SelectionRedrawArea(old, Selector.textHeight);
    InvalidateRect(Selector.window, &now, TRUE);
    InvalidateRect(Selector.window, &before, TRUE);
}
