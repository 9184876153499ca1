/*
 * Draws and runs push buttons. A left press focuses the button, captures the mouse and shows it
 * pressed; moves while tracking press or release it as the pointer enters or leaves; the release
 * notifies the parent with BN_CLICKED only if the button was still pressed. Owner-drawn buttons
 * are painted by their parent through WM_DRAWITEM, the rest by drawPushButton with the mnemonic
 * letter underlined. buttonTracking, buttonPressed and focusBeforePress on the window record carry
 * the state from press to release.
 */
#include "platform/window/button_control.h"

#include "platform/window/window_state.h"

#include <string>
#include <utility>

namespace {

bool isOwnerDrawn(const WindowState* button)
{
    // The low four style bits hold the button type.
    return (button->style & 0x0F) == BS_OWNERDRAW;
}

void notifyParent(WindowState* button, UINT code)
{
    // WM_COMMAND carries the button's id in wParam and the notification code in the high word of
    // lParam.
    SendMessage(button->parent, WM_COMMAND, static_cast<WPARAM>(button->id), MAKELPARAM(0, code));
}

// A control text as shown: "&Next" is "Next" with its N underlined, "&&" one "&".
struct ShownText {
    std::string text;
    int underlined = -1; // index in text, or -1
};

ShownText withoutMnemonic(const std::string& title)
{
    ShownText shown;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // A '&' takes the next character literally; a lone '&' at the end is kept as it is. Only
        // the first mnemonic is recorded: "&Save && E&xit" shows "Save & Exit" with index 0
        // underlined.
        if (title[i] == '&' && i + 1 < title.size()) {
            ++i;
            if (title[i] != '&' && shown.underlined < 0)
                shown.underlined = static_cast<int>(shown.text.size());
        }
        shown.text += title[i];
    }
    return shown;
}

// The line under the mnemonic letter of a single line centred in `box`.
void underlineMnemonic(HDC dc, const ShownText& shown, const RECT& box, COLORREF colour)
{
    if (shown.underlined < 0) return;
    SIZE whole {}, before {}, letter {};
    GetTextExtentPoint(dc, shown.text.c_str(), static_cast<int>(shown.text.size()), &whole);
    GetTextExtentPoint(dc, shown.text.c_str(), shown.underlined, &before);
    GetTextExtentPoint(dc, shown.text.c_str() + shown.underlined, 1, &letter);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    // The text starts centred and the underline moves right by the width of what comes before: box
    // width 80, text width 40, prefix width 10 gives left 30.
    const int left = box.left + (box.right - box.left - whole.cx) / 2 + before.cx;
    // One row below the baseline of the vertically centred line.
    const int top = box.top + (box.bottom - box.top - whole.cy) / 2 + metrics.tmAscent + 1;
    const RECT line {left, top, left + letter.cx, top + 1};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &line, brush);
    DeleteObject(brush);
}

// A push button drawn by the platform: face, frame and centred text.
void drawPushButton(WindowState* button, HDC dc)
{
    RECT face {0, 0, button->clientWidth, button->clientHeight};
    FillRect(dc, &face, SYSCOLOR_BRUSH(COLOR_BTNFACE));
    FrameRect(dc, &face, SYSCOLOR_BRUSH(COLOR_WINDOWFRAME));
    SetBkMode(dc, TRANSPARENT);
    const COLORREF colour = GetSysColor(button->enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    SetTextColor(dc, colour);
    RECT text = face;
    if (button->buttonPressed) {
        // A pressed button shifts its text one pixel right and down.
        text.left += 1;
        text.top += 1;
    }
    const ShownText shown = withoutMnemonic(button->title);
    DrawText(dc, shown.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // Uses the shifted rectangle, so the underline moves with the text.
    underlineMnemonic(dc, shown, text, colour);
}

void drawButton(WindowState* button, HDC dc, UINT action)
{
    if (!isOwnerDrawn(button)) {
        drawPushButton(button, dc);
        return;
    }
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(button->id);
    item.itemAction = action;
    if (button->buttonPressed) item.itemState |= ODS_SELECTED;
    if (!button->enabled) item.itemState |= ODS_DISABLED;
    // Focus is compared with the button itself, so the parent sees ODS_FOCUS only while the button
    // holds it.
    if (GetFocus() == button) item.itemState |= ODS_FOCUS;
    item.hwndItem = button;
    item.hDC = dc;
    item.rcItem = {0, 0, button->clientWidth, button->clientHeight};
    SendMessage(button->parent, WM_DRAWITEM, static_cast<WPARAM>(button->id),
        reinterpret_cast<LPARAM>(&item));
}

void redrawPressedState(WindowState* button, bool pressed)
{
    // Unchanged state draws nothing, so moves within the button cost nothing.
    if (button->buttonPressed == pressed) return;
    button->buttonPressed = pressed;
    HDC dc = GetDC(button);
    // Drawn at once through GetDC rather than by invalidating, with ODA_SELECT telling an
    // owner-drawing parent only the selection changed.
    drawButton(button, dc, ODA_SELECT);
    ReleaseDC(button, dc);
}

bool contains(const WindowState* button, LPARAM point)
{
    // Coordinates are signed, so a pointer left of or above the button gives negative values and
    // counts as outside.
    const int x = GET_X_LPARAM(point);
    const int y = GET_Y_LPARAM(point);
    return x >= 0 && y >= 0 && x < button->clientWidth && y < button->clientHeight;
}

} // namespace

LRESULT ButtonWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowState* button = LiveWindow(handle);
    if (!button) return 0;
    switch (message) {
    case WM_LBUTTONDBLCLK:
        // Owner-drawn buttons report the second click of a double click at once.
        if (isOwnerDrawn(button)) {
            notifyParent(button, BN_DOUBLECLICKED);
            return 0;
        }
        // A non-owner-drawn button treats the second click of a double click as a fresh press.
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        // Kept only when focus was elsewhere, so a second press does not overwrite the earlier
        // window.
        if (GetFocus() != button) button->focusBeforePress = GetFocus();
        SetFocus(button);
        // Capture keeps moves and the release coming after the pointer leaves the button.
        SetCapture(button);
        button->buttonTracking = true;
        redrawPressedState(button, true);
        return 0;
    case WM_MOUSEMOVE:
        if (button->buttonTracking) redrawPressedState(button, contains(button, lParam));
        return 0;
    case WM_LBUTTONUP: {
        // A release without a press that started on this button does nothing.
        if (!button->buttonTracking) return 0;
        button->buttonTracking = false;
        ReleaseCapture();
        // Still pressed at release means the pointer was over the button, which is what counts as
        // a click.
        const bool clicked = button->buttonPressed;
        redrawPressedState(button, false);
        // A press slid off the button must not leave the keyboard on it: the
        // button has no use for keys, and the parent hears of no click.
        WindowState* before = LiveWindow(std::exchange(button->focusBeforePress, nullptr));
        if (!clicked && GetFocus() == button) SetFocus(before ? before : TopLevelOf(button));
        // Checked again because the redraw and focus changes send messages that may destroy the
        // button.
        if (clicked && LiveWindow(handle)) notifyParent(button, BN_CLICKED);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(button, &paint);
        drawButton(button, dc, ODA_DRAWENTIRE);
        EndPaint(button, &paint);
        return 0;
    }
    // The whole button is repainted so its text colour follows the enabled state.
    case WM_ENABLE: InvalidateRect(button, nullptr, TRUE); return 0;
    default: return DefWindowProc(handle, message, wParam, lParam);
    }
}
