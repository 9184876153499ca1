#pragma once

#include "platform/win16.h"

#include <string>
#include <vector>

// The drawing selector: a popup that shows the drawings of the current
// directory six to a page as thumbnails, so that a child who cannot read
// picks one by its picture. Modal only by disabling the main window; there is
// no loop of its own, everything happens in SelectorWndProc.

// Lists the drawings and opens the selector, or says there are none.
void OpenDrawingSelector();
// The window procedure of the "filesel" class.
LRESULT SelectorWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

inline constexpr int SelectorColumns = 3;
inline constexpr int SelectorRows = 2;
inline constexpr int SelectorPageSize = SelectorColumns * SelectorRows;

// Control ids of the buttons. Our WM_COMMAND cannot carry the sending window,
// so "&Prev" and "&Next" get ids of their own to be told apart by.
inline constexpr int SelectorOkId = 1;
inline constexpr int SelectorCancelId = 2;
inline constexpr int SelectorPrevId = 3;
inline constexpr int SelectorNextId = 4;

// The open selector (one at a time); window null while it is closed.
struct SelectorState {
    std::vector<std::string> names; // the drawings, sorted by bytes
    // Per drawing: its thumbnail could not be read and the reason was shown
    // once already in this opening.
    std::vector<bool> thumbnailReported;
    int first = 0; // the drawing in the page's first cell, a multiple of SelectorPageSize
    int selection = 0; // cell on the page, row by row; always one holding a drawing
    int textHeight = 0; // of the display's default font, read at opening
    int charWidth = 0; // average, of the same font
    int screenWidth = 0;
    int screenHeight = 0;
    HWND window = nullptr;
    HWND prevButton = nullptr;
    HWND nextButton = nullptr;
    HWND okButton = nullptr;
    HWND cancelButton = nullptr;

    int count() const { return static_cast<int>(names.size()); }
    const std::string& name(int index) const { return names[static_cast<std::size_t>(index)]; }
    bool hasPrev() const { return first > 0; }
    bool hasNext() const { return first + SelectorPageSize < count(); }
    // The last occupied cell of the page.
    int last() const { return hasNext() ? SelectorPageSize - 1 : count() - first - 1; }
};
extern SelectorState Selector;
