/*
 * Lays out one owner-drawn button per palette entry along the colour bar, each taking an equal
 * share of the bar's width.
 */
#include "bars/bars.h"
#include "document/handles.h"

namespace {

constexpr int ButtonGap = 3;
constexpr int MinimumButtonWidth = 16;
constexpr int ButtonLeft = 5;
constexpr int ButtonTop = 4;
constexpr int ButtonHeight = 32;

} // namespace

void CreateColourButtons(HWND bar)
{
    RECT client;
    GetClientRect(bar, &client);
    const int width = client.right - client.left;
    // A narrow bar keeps readable buttons and clips the last ones instead.
    int buttonWidth = (width - 8) / PaletteSize - ButtonGap;
    if (buttonWidth < MinimumButtonWidth) buttonWidth = MinimumButtonWidth;

    for (int c = 0; c < PaletteSize; ++c) {
        // When the buttons are rebuilt, each old one is destroyed first, but only if its handle
        // still names a child of this bar.
        if (ColourButtons[c] && GetParent(ColourButtons[c]) == bar) DestroyWindow(ColourButtons[c]);
        // The control id ColourButtonId(c) is what ColourOfButton later decodes back to the
        // palette entry in WM_COMMAND and WM_DRAWITEM.
        ColourButtons[c] = CreateWindow("button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
            ButtonLeft + c * (buttonWidth + ButtonGap), ButtonTop, buttonWidth, ButtonHeight, bar,
            CHILD_ID(ColourButtonId(c)), AppInstance, nullptr);
    }
}
