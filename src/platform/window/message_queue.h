#pragma once

// The window side's access to the one message queue beyond the public calls.

#include "platform/windows.h"

// Queues a message to be retrieved right after the current one (WM_CHAR from TranslateMessage).
void PostMessageFirst(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Turns the most recently posted message into another one, when it is (window, from).
bool ReplaceLastPosted(HWND window, UINT from, UINT to);
void RemoveQueuedMessages(HWND window);
void ClearMessageQueue();
// The point of the mouse in screen coordinates, for MSG::pt.
POINT CurrentMessagePoint();
