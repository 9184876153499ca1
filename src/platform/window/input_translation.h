#pragma once

// Qt input turned into the old platform's queued messages.

#include <bitset>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
struct WindowState;

void TranslateMouseEvent(WindowState* window, QMouseEvent* event);
// Key presses and releases; true when the event was one of ours. Under X a
// release is held back a moment in case it is half of an auto-repeat pair.
bool TranslateKeyEvent(WindowState* window, QKeyEvent* event);
// Posts a held-back key release now.
void FlushHeldKeyRelease();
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

// Keys and buttons down, as Qt last reported them. GetKeyState answers with
// the state as it was when the input message being handled was made, so a
// key released meanwhile still counts as down for that message.
using KeySnapshot = std::bitset<256>;
KeySnapshot AsyncKeyState();
void AdoptKeyState(const KeySnapshot& keys);
bool IsAsyncKeyDown(int virtualKey);
