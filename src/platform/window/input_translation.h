#pragma once

// Qt input turned into the old platform's queued messages.

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
struct WindowState;

void TranslateMouseEvent(WindowState* window, QMouseEvent* event);
// Key presses and releases; true when the event was one of ours.
bool TranslateKeyEvent(WindowState* window, QKeyEvent* event);
// The wheel scrolls a window that has a scroll bar, as the bar's arrows would.
void TranslateWheelEvent(WindowState* window, QWheelEvent* event);
// The mouse entered a window: the class cursor applies there.
void NoteMouseOver(WindowState* window);
// The window the mouse was last over (its widget shows SetCursor's shape).
WindowState* HoverWindow();

// 0 when the key has no virtual-key code here.
int VirtualKeyFromQtKey(int qtKey);
int QtKeyFromVirtualKey(int virtualKey);
void SetKeyDown(int virtualKey, bool down);
void ClearKeyState();
