#pragma once

#include "app/menu_state.h"
#include "document/handles.h"
#include "platform/win16.h"

// The program's shell: start-up, the main window and its message loop.

// Window class names.
inline constexpr const char* MainClassName = "Pintora";
inline constexpr const char* CanvasClassName = "draw";
inline constexpr const char* ToolBarClassName = "buttonwnd";
inline constexpr const char* ColourBarClassName = "colorwnd";
inline constexpr const char* SelectorClassName = "filesel";

// Nonzero when the last class was registered.
BOOL RegisterClasses(HINSTANCE instance);
// 1 on success, 0 when the document storage cannot be set up.
int InitApplication();
LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Start-up up to the message loop: false when the program cannot start.
bool StartProgram(HINSTANCE instance, HINSTANCE previous, int showCommand);
// Opens the drawing named on the command line, if any, as the selector opens
// its choice: a file that is not a drawing gets its message, and the title
// drawing stays.
void OpenCommandLineDrawing(const char* commandLine);
// One turn of the message loop for a message already taken from the queue.
void ProcessMessage(const MSG& msg);
// What start-up frees after the loop has ended.
void EndProgram();

// The two options kept in the profile, a file of this name in the user's config folder.
inline constexpr const char* ProfileFileName = "pintora.ini";
void LoadSettings();
void SaveSettings();
// A profile value as the option it stands for: decimal in 16-bit arithmetic, nonzero is on.
int ProfileOption(const char* text);

// WM_DROPFILES: raises the program for a dropped ".PTN" file; opens nothing.
void HandleDroppedFiles(HDROP drop);

// Commands: every menu item, accelerator and tool-bar button arrives here.
// Accelerators and tool-bar buttons carry ACCELERATOR_COMMAND in lParam and
// are dropped while their menu item is grayed.
void ExecuteCommand(WPARAM id, LPARAM lParam);
// The Font command: a new label font from the font dialog.
void ChooseLabelFont();
// Whether the clipboard holds a picture that Paste can take.
bool ClipboardHoldsPicture();

// The About box. The frame the About box's icon last showed (0..2); kept between openings.
extern int AboutIconFrame;
BOOL AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ShowAboutBox();
