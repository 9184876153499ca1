#pragma once

// The window side's use of menus beyond the public calls.

#include "platform/menus.h"

#include <QtGlobal>

struct WindowState;
class QAction;

// Shows the menu as the window's menu bar.
void AttachMenuBar(WindowState* window, HMENU menu);
// The window is going away: its menu no longer sends it commands.
void DetachMenuBar(WindowState* window);
// The pop-up (at any depth) that holds the command, and its index in its parent; null when none.
HMENU FindPopupHolding(HMENU menu, UINT command, int* index, HMENU* parent);
// Opens the top-level pop-up whose mnemonic is the letter (Alt+letter), false when none.
bool OpenPopupByMnemonic(WindowState* window, char letter);
void ForgetAllMenus();
