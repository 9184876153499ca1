#pragma once

#include "bars/bars.h"

// The ten picture buttons of the tool bar and the commands they stand for.

// The menu command each button posts, by button number; button 0 is decided by the edit mode.
extern const int ToolButtonCommands[ToolButtonCount];

// Creates the ten buttons once; they are never moved or recreated.
void CreateToolButtons(HWND bar);
// WM_COMMAND from a button: posts its menu command to the main window as an
// accelerator would, so a greyed menu item refuses it, and hands the keyboard back.
void PostToolButtonCommand(WPARAM wParam);
