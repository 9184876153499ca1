/*
 * Focus and capture are each a single handle kept for the whole program and checked with
 * LiveWindow on every read, so a destroyed window reads as none.
 */
#include "platform/window/input_translation.h"
#include "platform/window/qt_window_widget.h"
#include "platform/window/window_state.h"

namespace {

HWND focusWindow = nullptr;
HWND captureWindow = nullptr;

bool isWithin(HWND handle, const WindowState* ancestor)
{
    for (WindowState* w = LiveWindow(handle); w; w = LiveWindow(w->parent))
        if (w == ancestor) return true;
    return false;
}

} // namespace

HWND SetFocus(HWND handle)
{
    WindowState* target = LiveWindow(handle);
    if (handle && !target) return nullptr;
    HWND previous = LiveWindow(focusWindow);
    if (target == previous) return previous;
    // Focus moves before WM_KILLFOCUS is sent, so the losing window's handler already sees the new
    // focus.
    focusWindow = target;
    if (previous) SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(target), 0);
    // Checked again because the WM_KILLFOCUS handler may have destroyed the target.
    if (target && LiveWindow(target)) {
        if (target->client) target->client->setFocus(Qt::OtherFocusReason);
        SendMessage(target, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

HWND GetFocus()
{
    return LiveWindow(focusWindow);
}

HWND SetCapture(HWND handle)
{
    HWND previous = LiveWindow(captureWindow);
    captureWindow = LiveWindow(handle);
    return previous;
}

void ReleaseCapture()
{
    captureWindow = nullptr;
}

HWND GetCapture()
{
    return LiveWindow(captureWindow);
}

void ForgetFocusAndCapture(WindowState* window)
{
    // Clears focus or capture held by this window or by any of its descendants, found by walking
    // up the parents.
    if (isWithin(focusWindow, window)) focusWindow = nullptr;
    if (isWithin(captureWindow, window)) captureWindow = nullptr;
}

void ResetInputState()
{
    focusWindow = nullptr;
    captureWindow = nullptr;
    ClearKeyState();
}
