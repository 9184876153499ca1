#pragma once

#include "document/document.h"
#include "platform/win16.h"
#include "resources/resource.h"

// The tool bar down the left edge and the colour bar along the bottom.

LRESULT ToolBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ColourBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Every bar button has three faces, drawn from its id + FaceUp, + FacePressed or + FaceDisabled.
inline constexpr int FacesPerButton = 3;
inline constexpr int FaceUp = 0;
inline constexpr int FacePressed = 1;
inline constexpr int FaceDisabled = 2;

// Colour buttons: one per palette entry.
inline constexpr int ColourButtonFirstId = 2000;
constexpr int ColourButtonId(int colour)
{
    return ColourButtonFirstId + FacesPerButton * colour;
}
// The palette entry of a colour button id or any of its faces; -1 for other ids.
constexpr int ColourOfButton(int id)
{
    const int offset = id - ColourButtonFirstId;
    return offset >= 0 && offset < FacesPerButton * PaletteSize ? offset / FacesPerButton : -1;
}

// Tool buttons, top to bottom.
inline constexpr int ToolSelectDrawing = 0; // in create mode the pencil switch
inline constexpr int ToolUndo = 1;
inline constexpr int ToolClear = 2;
inline constexpr int ToolNumbers = 3;
inline constexpr int ToolLetters = 4;
inline constexpr int ToolShapes = 5;
inline constexpr int ToolColours = 6;
inline constexpr int ToolBeepOnWrong = 7;
inline constexpr int ToolZoomIn = 8;
inline constexpr int ToolZoomOut = 9;
inline constexpr int ToolButtonCount = 10;
// A tool button's id is also the bitmap id of its face.
inline constexpr int ToolButtonFirstId = BMP_TOOL_FACES_FIRST;
constexpr int ToolButtonId(int button)
{
    return ToolButtonFirstId + FacesPerButton * button;
}
// The tool button of a button id (not of its pressed or disabled face); -1 for other ids.
constexpr int ToolButtonOf(int id)
{
    const int offset = id - ToolButtonFirstId;
    if (offset < 0 || offset >= FacesPerButton * ToolButtonCount || offset % FacesPerButton != 0)
        return -1;
    return offset / FacesPerButton;
}
// The faces of the pencil switch follow those of the ten buttons.
inline constexpr int PencilSwitchFace = ToolButtonId(ToolButtonCount);

extern HWND ColourButtons[PaletteSize];
extern HWND ToolButtons[ToolButtonCount];

// (Re)creates the colour buttons to fit the bar's current width.
void CreateColourButtons(HWND bar);
// WM_DRAWITEM of both bars.
void DrawBarButton(HWND owner, const DRAWITEMSTRUCT* item);
// A new colour for the selected palette entry, from the colour dialog.
void ChangeColour();
// The built-in colours again; fills already made keep theirs.
void ResetColours();
// Repaints one button of either bar, named by its id, without erasing.
void InvalidateButton(int id);
