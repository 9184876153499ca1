#pragma once

#include "platform/win16.h"

#include <cstddef>

// The canvas: the child window that shows the picture, its scrolling and
// layout, and the conversions between canvas and picture coordinates.

// Scroll origin: the DisplayBitmap pixel shown at the canvas's client (0, 0).
extern int ScrollX;
extern int ScrollY;
extern int ScrollMaxX;
extern int ScrollMaxY;

inline constexpr int ScrollLine = 20;
// The system colour the canvas shows where there is no picture.
inline constexpr int CanvasBackground = COLOR_APPWORKSPACE;

LRESULT CanvasWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PaintCanvas();
// Places the three children in the main window and recomputes the scroll ranges.
// Safe before the windows exist.
void UpdateLayout();
void ScrollCanvas(UINT message, int code, int position);

// Picture point at 100 % -> canvas client point, and back (rounded, so a
// round trip can move a point by a pixel).
POINT ToDisplay(POINT picture);
POINT ToPicture(POINT client);

// Zoom and rebuild. Requests: the zoom commands (Fit in Window, Actual Size,
// Zoom In, Zoom Out), -1 (rebuild at the current zoom and refresh buttons,
// label font, layout and title) and -2 (rebuild DisplayBitmap only).
// 1 when the picture was rebuilt; 0 when nothing changed or memory ran out.
int RescaleView(int request);
inline constexpr int RebuildAndRefresh = -1;
inline constexpr int RebuildOnly = -2;
// The main window's title: the program, FileName (or "(untitled)") and the zoom.
void SetViewTitle();

// Colouring. ProbeArea: ProbeOutline, ProbeNoMarker, or else the index of the
// first marker in the area under the client point.
int ProbeArea(int x, int y);
inline constexpr int ProbeOutline = -2;
inline constexpr int ProbeNoMarker = -1;
// 1 when the fill was recorded and drawn, 0 when ignored or refused.
int FillArea(int x, int y, COLORREF colour);
// Fills with white; a numbered area becomes unfilled again (its label returns).
int EraseArea(int x, int y);
// Beep On Wrong is on, no wrong or free fill was made and every marker is filled.
bool RewardDue();
// 0: fill every unfilled marker with its palette colour; 1: replay every
// recorded fill onto the bitmap in WorkDC at 100 %.
void ReplayFills(int mode);
inline constexpr int ReplayComplete = 0;
inline constexpr int ReplayRecorded = 1;

// Marker editing and the pencil, at canvas client points. AddMarker: 1 when
// placed, 0 when the table is full. FindNearestMarker: the nearest marker
// within twice the label height (Manhattan, picture pixels), earlier markers
// winning ties, or -1. DeleteMarker: 1 when one was removed. PaintPixel: 1
// when painted, 0 right of or below the picture.
int AddMarker(int x, int y, int number);
int FindNearestMarker(int x, int y);
int DeleteMarker(int x, int y);
int PaintPixel(int x, int y, COLORREF colour);
// Moves every marker in a white area of the picture to that area's deepest
// point (the farthest from its outline), in one undo step. Markers that share
// an area stay where they are.
void TidyNumbers();

// Input and cursors.
void CanvasMouse(UINT message, WPARAM keys, int x, int y);
void CanvasKeyDown(WPARAM key);
void CanvasKeyUp(WPARAM key);
void SetCanvasCursor();
void LoadCursors();

// The text a label shows in a text style: the colour number, its letter, or "?".
void LabelText(int style, int number, char* text, std::size_t size);
// Labels on the areas still to colour. The origin is subtracted after scaling
// by numerator / denominator.
void DrawMarkerLabels(
    HDC dc, int originX, int originY, HFONT font, int labelHeight, int numerator, int denominator);
// Every marker's label, filled or not, whatever the mode: for paper to colour.
void DrawEveryMarkerLabel(
    HDC dc, int originX, int originY, HFONT font, int labelHeight, int numerator, int denominator);
// Selects the font and the black, transparent, top-centred text that labels use.
void PrepareLabelText(HDC dc, HFONT font);
// One label in the current style, centred on x with its top at y, size high;
// text labels need PrepareLabelText first.
void DrawLabel(HDC dc, int x, int y, int number, int size);
// One of the 16 label shapes, centred on x with its top at y; size's absolute value is used.
void DrawShape(HDC dc, int x, int y, int shape, int size, bool inverse);
// Makes LabelFontObject again from LabelFont at the current zoom.
void RebuildLabelFont();
