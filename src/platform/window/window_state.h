#pragma once

// The window side's private view of a window: the shared record plus what only
// the window side needs (its Qt widgets, scroll bars, menu bar, client size).

#include "platform/internal/records.h"

#include <string>
#include <vector>

class QMenuBar;
class QWidget;
class ClientWidget;
class ProgramScrollBar;

struct InstanceRecord {
    int unused = 0;
};

struct ClassRecord {
    std::string name;
    WNDPROC proc = nullptr;
    UINT style = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menuName;
    bool system = false; // "button": survives TestResetPlatform
};

struct ScrollBarState {
    int minimum = 0;
    int maximum = 0;
    int position = 0;
    ProgramScrollBar* widget = nullptr;
    bool shown() const { return maximum > minimum; }
};

struct WindowState : WindowRecord {
    std::vector<WindowState*> children; // in creation order
    QWidget* frame = nullptr; // outer widget: client, scroll bars and (top-level) menu bar
    ClientWidget* client = nullptr; // same as widget
    QMenuBar* menuBar = nullptr;
    ScrollBarState bars[2]; // SB_HORZ, SB_VERT
    int clientWidth = 0;
    int clientHeight = 0;
    bool created = false; // WM_CREATE has returned; WM_SIZE may be sent
    bool dying = false; // DestroyWindow is sending WM_DESTROY
    bool acceptsFiles = false;
    bool buttonPressed = false; // system button: drawn pressed
    bool buttonTracking = false; // system button: the press began on it
    HWND focusBeforePress = nullptr; // system button: gets the focus back after the press
    int serial = 0; // creation order, for a stable paint order

    bool isTopLevel() const { return (style & WS_CHILD) == 0; }
};

// The window behind a handle while it lives; null for null, destroyed or foreign handles.
WindowState* LiveWindow(HWND window);
// Live windows in creation order.
std::vector<WindowState*> LiveWindows();
// The top-level window that holds this one (itself when top-level).
WindowState* TopLevelOf(WindowState* window);
// Whether the window and all its ancestors are enabled.
bool AcceptsInput(const WindowState* window);

ClassRecord* FindClass(const std::string& name);
void ForgetProgramClasses();

// Recomputes the client area from the frame's size, places the client widget,
// scroll bars and menu bar, resizes the surface keeping its pixels and sends
// WM_SIZE when the client size changed.
void LayoutWindow(WindowState* window);

// Makes the Qt widgets show and refuse input as the window's enabled state says.
void ShowEnabledState(WindowState* window);

// Builds the Qt widgets of a window (DestroyWindow deletes its frame).
void CreateWindowWidgets(WindowState* window);

// Frees every window record (destroyed ones are kept until then, so stale handles stay harmless).
void ForgetAllWindows();

// Focus and capture bookkeeping when a window goes away.
void ForgetFocusAndCapture(WindowState* window);
void ResetInputState();
