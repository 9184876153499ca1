#pragma once

#include "selector/selector.h"

#include <string>
#include <vector>

// What the selector's files share among themselves.

// The ordinary files of the current directory named *.PTN in any case,
// sorted by bytes; names only, no file is opened.
std::vector<std::string> ListDrawings();

// Geometry, from the text height of the display's font (integer divisions truncate).
inline constexpr int SelectorWidth = 472;
int SelectorHeight(int textHeight);
RECT CellFrame(int cell, int textHeight);
RECT NameBand(int cell, int textHeight);
RECT CellClickArea(int cell, int textHeight);
RECT SelectionRedrawArea(int cell, int textHeight);
// Button k (0 "&Prev", 1 "&Next", 2 "OK", 3 "Cancel") in the window.
RECT SelectorButtonRect(int k, int textHeight, int charWidth);
inline constexpr int ThumbnailInset = 3;

// Every way out: the main window takes input again, the window and the list go.
void CloseDrawingSelector();

// The operations behind buttons, keys and the mouse.
void SelectorPrev();
void SelectorNext();
void SelectorOk();
void SelectorCancel();
// A left button press at a client point: selects the cell under it, if any.
void SelectorClick(POINT point);
// A key-down; alt: the key message reported Alt held.
void SelectorKey(int virtualKey, bool alt);
void PaintSelector(HWND window);
