#pragma once

#include "platform/win16.h"

#include <string>

// The instance and its windows: program-wide, set by start-up and read everywhere.

extern HINSTANCE AppInstance; // every resource load and window creation uses it
extern HWND MainWindow; // null once the main window is destroyed
extern HWND ToolBarWindow;
extern HWND ColourBarWindow;
extern HWND CanvasWindow; // null once the canvas window is destroyed
extern HACCEL AccelTable;
// The canvas window's rectangle in the main window's client area, scroll bars included.
extern RECT CanvasRect;

// The bars' thickness: the tool bar's width, the colour bar's height.
inline constexpr int ToolBarWidth = 40;
inline constexpr int ColourBarHeight = 40;

// The named file in the folder of the module's executable, at any path length:
// the help file and the wave files of the cues lie there.
std::string HelpFilePath(const char* fileName, HINSTANCE instance);
