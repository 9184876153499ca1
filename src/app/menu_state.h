#pragma once

#include "platform/win16.h"

// Menu state: which commands are available now, for the menu and the tool bar.

// Enables and grays the items of menu (a pop-up or the menu bar) from the program state.
void UpdateMenuState(HMENU menu);
// Brings the menu bar and the Undo, Clear, Zoom In and Zoom Out buttons in step.
void SyncToolButtons();
