#pragma once

#include "graphics/image.h"
#include "platform/types.h"

#include <functional>
#include <string>
#include <vector>

// Hooks for behaviour tests. Input is delivered as real Qt events to the
// window's widget, so it travels the same road as a person's input.

// Creates the Qt application (offscreen when QT_QPA_PLATFORM says so) once per process.
void TestStartPlatform();
// Destroys every window, class, timer and queued message, so the next test starts clean.
void TestResetPlatform();
// Lets Qt deliver pending events (input, timers) without waiting.
void TestProcessQtEvents();
// While on, a message loop with nothing to do gets the next timer at once
// instead of sleeping until it is due: timers keep their order and spacing on a
// clock of their own. Off after TestResetPlatform.
void TestSkipTimerWaits(bool skip);
// Milliseconds that clock has moved since the start.
long long TestTimerClock();
// The instance handle the platform's main() hands to WinMain, for tests that start the program.
HINSTANCE TestInstance();

// A mouse message as a Qt event at client point (x, y): WM_MOUSEMOVE,
// WM_LBUTTONDOWN/UP/DBLCLK, WM_RBUTTONDOWN/UP/DBLCLK. keys: MK_SHIFT/MK_CONTROL held.
void TestMouse(HWND window, UINT message, int x, int y, WPARAM keys = 0);
// A key press or release as a Qt event. keys: MK_SHIFT / MK_CONTROL; alt for the Alt key.
void TestKey(HWND window, int virtualKey, bool down, WPARAM keys = 0, bool alt = false);
// Opens the menu-bar pop-up holding the command (WM_INITMENUPOPUP) and chooses the item,
// as a person would; false when the item does not exist or is grayed.
bool TestChooseMenu(HWND window, UINT id);
// Drops files on the window as a Qt drop event.
void TestDropFiles(HWND window, const std::vector<std::string>& paths);
// A scroll bar used as a person would: a line/page arrow or trough click (SB_ code),
// a thumb drag to a position (SB_THUMBTRACK) and its release (SB_THUMBPOSITION).
void TestScrollBar(HWND window, int bar, int code, int position = 0);
bool TestScrollBarVisible(HWND window, int bar);

// A copy of the window's backing surface (client area), as shown on screen.
gfx::Image TestSurface(HWND window);
// The pixels of a bitmap.
const gfx::Image* TestBitmapImage(HBITMAP bitmap);
// Number of live created GDI objects and device contexts, window contexts from
// BeginPaint/GetDC included until they are released: lets tests see leaks.
int LiveGdiObjectCount();
// Number of live global memory blocks (GlobalAlloc until GlobalFree).
int LiveGlobalBlockCount();
// The texts of a window's children, in creation order.
std::vector<std::string> TestChildTexts(HWND window);
// The shape last set with SetCursor.
HCURSOR TestCurrentCursor();
// Top-level windows currently shown as minimised or maximised by Qt.
bool TestIsMaximized(HWND window);

// Runs the action once, after the given time, from within whatever message loop
// is running then (a modal dialog's, a print job's): lets a test act inside it.
void TestAfter(int milliseconds, std::function<void()> action);
